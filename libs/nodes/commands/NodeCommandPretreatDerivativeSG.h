#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Savitzky-Golay derivative; keeps the row length.
class NodeCommandPretreatDerivativeSG : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeSG(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeSG(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeSG; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder);
    int getLeftWnd() const { return m_parms.leftWnd; }
    int getRightWnd() const { return m_parms.rightWnd; }
    int getPolyOrder() const { return m_parms.polyOrder; }
    int getDerivOrder() const { return m_parms.derivOrder; }

    // The highest polynomial order the windows take (as the smoothing's) and
    // the highest derivative order a polynomial order takes. The
    // declaration's check, the panel, the dialog and the batch's range check
    // all ask here.
    static int maxPolyOrder(int leftWnd, int rightWnd)
    {
        return NodeCommandPretreatSmoothingSG::maxPolyOrder(leftWnd, rightWnd);
    }
    static int maxDerivOrder(int polyOrder) { return polyOrder; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int leftWnd{};
        int rightWnd{};
        int polyOrder{};
        int derivOrder{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_SG"); }
    static NodeCommandPretreatDerivativeSG* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
