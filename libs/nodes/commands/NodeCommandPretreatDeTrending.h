#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Detrending: the least-squares polynomial of polyOrder through every row is subtracted.
class NodeCommandPretreatDeTrending : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDeTrending(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDeTrending(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDeTrending; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int polyOrder);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int polyOrder);
    int getPolyOrder() const { return m_polyOrder; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_DeTrending"); }
    static NodeCommandPretreatDeTrending* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_polyOrder = 1;
};

} // namespace Interfaces
} // namespace KVB
