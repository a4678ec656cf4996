#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "algorithms/pretreat/Derivative.h"

namespace KVB {
namespace Interfaces {

// Norris gap-segment derivative of order 1 to 4; the result keeps only the variables where the stencil
// fits.
class NodeCommandPretreatDerivativeGapSeg : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeGapSeg(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeGapSeg(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeGapSeg; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int segment, int gap, int order);
    int getSegment() const { return m_parms.segment; }
    int getGap() const { return m_parms.gap; }
    int getOrder() const { return m_parms.order; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int segment{};
        int gap{};
        int order{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_GapSeg"); }
    static NodeCommandPretreatDerivativeGapSeg* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
