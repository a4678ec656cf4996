#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Savitzky-Golay smoothing: least-squares polynomial of polyOrder through leftWnd points before and
// rightWnd after each variable.
class NodeCommandPretreatSmoothingSG : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingSG(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingSG(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingSG; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd, int polyOrder);
    int getLeftWnd() const { return m_parms.leftWnd; }
    int getRightWnd() const { return m_parms.rightWnd; }
    int getPolyOrder() const { return m_parms.polyOrder; }

    // The highest polynomial order the windows take: left + right - 1. The
    // declaration's check, the panels, the dialogs and the batch's range
    // check all ask here (the derivative's too).
    static int maxPolyOrder(int leftWnd, int rightWnd) { return leftWnd + rightWnd - 1; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int leftWnd{};
        int rightWnd{};
        int polyOrder{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_SG"); }
    static NodeCommandPretreatSmoothingSG* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
