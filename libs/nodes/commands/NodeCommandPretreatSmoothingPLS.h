#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Penalised least-squares (Whittaker) smoothing: (I + lambda D^T D) z = x, D the differences of
// orderDiff.
class NodeCommandPretreatSmoothingPLS : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingPLS(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingPLS(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingPLS; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(double lambda, int orderDiff);
    double getLambda() const { return m_parms.lambda; }
    int getOrderDiff() const { return m_parms.orderDiff; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        double lambda{};
        int orderDiff{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_PLS"); }
    static NodeCommandPretreatSmoothingPLS* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
