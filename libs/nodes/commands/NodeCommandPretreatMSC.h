#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Multiplicative scatter correction against the mean spectrum of the data.
class NodeCommandPretreatMSC : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatMSC(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatMSC(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatMSC; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::MSCMethod method);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(CDataPretreat::MSCMethod method);
    CDataPretreat::MSCMethod getMethod() const { return m_method; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_MSC"); }
    static NodeCommandPretreatMSC* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    CDataPretreat::MSCMethod m_method = CDataPretreat::MSCFull;
};

} // namespace Interfaces
} // namespace KVB
