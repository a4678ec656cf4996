/*
 * Runs the moving-average or the median filter over a matrix, as chosen by the filter given at
 * construction. Both share one parameter table and one pair of window sizes, and both end in the
 * same error check and store.
 */
#include "nodes/commands/NodeCommandPretreatSmoothingWindow.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatSmoothingWindow::table()
{
    using F = ParmsOf<Parms>;
    // Any two sizes in range go together, so there is no cross check; 0 and 0 leaves just the
    // variable itself in the window.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatSmoothingWindow"),
                             {F::field<&Parms::leftWindow>("LeftWnd", 0, 10000000, 3),
                              F::field<&Parms::rightWindow>("RightWnd", 0, 10000000, 3)});
    return t;
}

NodeCommandPretreatSmoothingWindow::NodeCommandPretreatSmoothingWindow(const QString& name, NodeBase* parent,
                                                                       Filter filter)
    : NodeCommandPretreatSmoothing(name, parent), m_filter(filter)
{
    declareParms(table(), &m_parms);
}

bool NodeCommandPretreatSmoothingWindow::setParm(int leftWnd, int rightWnd)
{
    Parms p = m_parms;
    p.leftWindow = leftWnd;
    p.rightWindow = rightWnd;
    return setParms(p);
}

Result NodeCommandPretreatSmoothingWindow::run(NodeMatrix* matrix, const QStringList&, const ComputeContext& ctx)
{
    arma::mat out;
    Result r = ResultError;
    if (m_filter == Median) {
        // m_parms has the moving average's parameter type, so the median needs its sizes copied
        // over, while the other branch passes m_parms as it is.
        CDataPretreat::MedianFilterParameters p;
        p.leftWindow = m_parms.leftWindow;
        p.rightWindow = m_parms.rightWindow;
        r = CDataPretreat::Smoothing_Median(*matrix->getMat(), p, out, ctx);
    } else {
        r = CDataPretreat::Smoothing_MovingAverage(*matrix->getMat(), m_parms, out, ctx);
    }
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
