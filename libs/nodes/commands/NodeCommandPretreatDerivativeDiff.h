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

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int order);
    int getOrder() const { return m_parms.order; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int order{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_Diff"); }
    static NodeCommandPretreatDerivativeDiff* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
