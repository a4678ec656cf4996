#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "algorithms/pretreat/Derivative.h"

namespace KVB {
namespace Interfaces {

// Norris gap derivative of order 1 to 4 with the given gap; the result keeps only the variables where
// the stencil fits.
class NodeCommandPretreatDerivativeGap : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeGap(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeGap(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeGap; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int gap, int order);
    int getGap() const { return m_parms.gap; }
    int getOrder() const { return m_parms.order; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int gap{};
        int order{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_Gap"); }
    static NodeCommandPretreatDerivativeGap* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
