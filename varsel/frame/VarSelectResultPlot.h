#pragma once

#include <armadillo>

#include <QCoreApplication>

class QwtPlot;
class QwtPlotCurve;
class QwtPlotZoomerEx;
class VarSelectFrameCore;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The drawing of a selection's values on the frame's result plot: the value
// curves (noise columns in red), the threshold lines, and the marks of the
// selected, included and excluded variables with their legend. Keeps the
// curves it drew so a re-selection only moves the lines and marks.
class VarSelectResultPlot
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    explicit VarSelectResultPlot(VarSelectFrameCore& frame) : m_frame(frame) {}

    // The zoomer of the plot's canvas, reset to the new scales after the
    // threshold lines are drawn.
    void setZoomer(QwtPlotZoomerEx* zoomer) { m_zoomer = zoomer; }

    // A value matrix has one row per curve and one column per variable,
    // noise columns last; oneSided draws the threshold above zero only.
    void initResultPlot(const arma::mat& values, QwtPlot* plot, bool oneSided);
    void drawThresholdLines(const arma::mat& values, QwtPlot* plot, double threshold, bool oneSided);
    void drawVariableStates(const arma::mat& values, QwtPlot* plot, KVB::Interfaces::NodeCommandVarSel* command);

private:
    void makeCurve(QwtPlotCurve*& curve, int kind, QwtPlot* plot);

    VarSelectFrameCore& m_frame;
    QwtPlotZoomerEx* m_zoomer = nullptr;
    QwtPlotCurve* m_upperLine = nullptr;
    QwtPlotCurve* m_lowerLine = nullptr;
    QwtPlotCurve* m_selectedMarks = nullptr;
    QwtPlotCurve* m_includedMarks = nullptr;
    QwtPlotCurve* m_excludedMarks = nullptr;
};
