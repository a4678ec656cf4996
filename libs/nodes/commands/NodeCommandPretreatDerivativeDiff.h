#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "algorithms/pretreat/Derivative.h"

namespace KVB {
namespace Interfaces {

// Differences of the given order; the result has order fewer variables.
class NodeCommandPretreatDerivativeDiff : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeDiff(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeDiff(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeDiff; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int order);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int order);
    int getOrder() const { return m_order; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_Diff"); }
    static NodeCommandPretreatDerivativeDiff* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_order = 1;
};

} // namespace Interfaces
} // namespace KVB
