/*
 * Draws a value matrix on a Qwt plot and lays threshold lines and variable marks over it.
 * initResultPlot starts afresh, deleting the curves of the last result and creating empty line and
 * mark curves; drawThresholdLines and drawVariableStates then only replace the samples of those
 * curves, creating any they need that are missing. The plot owns the attached curves, and the
 * members here are plain pointers to them. Drawing the marks also rebuilds the frame's
 * variableStates, which the result table reads afterwards.
 */
#include "varsel/frame/VarSelectResultPlot.h"

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "nodes/varsel/NodeCommandVarSel.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "varsel/frame/VarSelectFrameCore.h"

using namespace KVB::Interfaces;

namespace {

// The order matters: makeCurve treats SelectedMarks and later kinds as symbol curves with a legend
// entry, so a new line kind belongs before it.
enum MarkKind { UpperLine, LowerLine, SelectedMarks, IncludedMarks, ExcludedMarks };

} // namespace

void VarSelectResultPlot::makeCurve(QwtPlotCurve*& curve, int kind, QwtPlot* plot)
{
    const bool pane = m_frame.isPaneFrame();
    // A pane shows the English text as it stands, while the dialog translates it. QT_TR_NOOP keeps
    // the literals visible to the translation tools, because tr only receives a variable here.
    auto text = [pane](const char* s) { return pane ? QString::fromLatin1(s) : tr(s); };
    switch (kind) {
    case UpperLine:
    case LowerLine:
        curve = new QwtPlotCurve;
        curve->setPen(QPen(Qt::black));
        curve->setItemAttribute(QwtPlotItem::Legend, false);
        break;
    case SelectedMarks:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Selected")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::red), QPen(Qt::blue), QSize(5, 5)));
        break;
    case IncludedMarks:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Included by Force")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::yellow), QPen(Qt::blue), QSize(5, 5)));
        break;
    default:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Excluded by Force")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::XCross, Qt::NoBrush, QPen(Qt::darkMagenta), QSize(5, 5)));
        break;
    }
    if (kind >= SelectedMarks) {
        curve->setStyle(QwtPlotCurve::Dots);
        curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    }
    // Attaching hands the curve to the plot, so this class must not delete it.
    curve->attach(plot);
}

void VarSelectResultPlot::initResultPlot(const arma::mat& values, QwtPlot* plot, bool oneSided)
{
    if (!plot)
        return;
    // Stays off from here on, so changes to curves show only after an explicit replot.
    plot->setAutoReplot(false);
    // The second argument deletes the curves, including those the members point to. The members
    // must therefore be reset at once, or the later drawing steps would write to freed curves.
    plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    m_upperLine = m_lowerLine = m_selectedMarks = m_includedMarks = m_excludedMarks = nullptr;
    const arma::uword c = values.n_cols;
    for (arma::uword r = 0; r < values.n_rows; ++r) {
        QVector<QPointF> points;
        points.reserve(int(c));
        for (arma::uword j = 0; j < c; ++j)
            points << QPointF(double(j + 1), values(r, j));
        auto* curve = new QwtPlotCurve;
        curve->setPen(QPen(Qt::blue));
        curve->setItemAttribute(QwtPlotItem::Legend, false);
        curve->setSamples(points);
        curve->attach(plot);
    }
    int n = 0;
    if (!m_frame.getVariableCount(n))
        return;
    // Columns beyond the variable count are noise. With 100 variables and 150 columns, the first
    // row's points at 101 to 150 are drawn again in red over the blue curve.
    if (c > arma::uword(n) && values.n_rows > 0) {
        QVector<QPointF> points;
        for (arma::uword j = arma::uword(n); j < c; ++j)
            points << QPointF(double(j + 1), values(0, j));
        auto* noise = new QwtPlotCurve;
        noise->setPen(QPen(Qt::red));
        noise->setItemAttribute(QwtPlotItem::Legend, false);
        noise->setSamples(points);
        noise->attach(plot);
    }
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->replot();
    plot->show();
    makeCurve(m_upperLine, UpperLine, plot);
    // A one-sided plot leaves m_lowerLine null, and drawThresholdLines does not touch it while
    // oneSided stays true.
    if (!oneSided)
        makeCurve(m_lowerLine, LowerLine, plot);
    makeCurve(m_selectedMarks, SelectedMarks, plot);
    makeCurve(m_includedMarks, IncludedMarks, plot);
    makeCurve(m_excludedMarks, ExcludedMarks, plot);
    plot->insertLegend(new QwtLegend, m_frame.isPaneFrame() ? QwtPlot::RightLegend : QwtPlot::TopLegend);
    m_frame.resultShown = true;
}

void VarSelectResultPlot::drawThresholdLines(const arma::mat& values, QwtPlot* plot, double threshold, bool oneSided)
{
    if (!plot)
        return;
    if (!m_upperLine)
        makeCurve(m_upperLine, UpperLine, plot);
    if (!oneSided && !m_lowerLine)
        makeCurve(m_lowerLine, LowerLine, plot);
    const double c = double(values.n_cols);
    // With a threshold of 1.5 and 100 columns the upper line runs from (0, 1.5) to (100, 1.5), and
    // the lower one lies at -1.5.
    m_upperLine->setSamples(QVector<QPointF>{QPointF(0, threshold), QPointF(c, threshold)});
    if (!oneSided)
        m_lowerLine->setSamples(QVector<QPointF>{QPointF(0, -threshold), QPointF(c, -threshold)});
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    // The scales are recalculated now so that the zoomer takes the new full view as its base and
    // not the old one.
    plot->updateAxes();
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
    plot->replot();
}

void VarSelectResultPlot::drawVariableStates(const arma::mat& values, QwtPlot* plot, NodeCommandVarSel* command)
{
    if (!plot || !command)
        return;
    if (!m_selectedMarks)
        makeCurve(m_selectedMarks, SelectedMarks, plot);
    if (!m_includedMarks)
        makeCurve(m_includedMarks, IncludedMarks, plot);
    if (!m_excludedMarks)
        makeCurve(m_excludedMarks, ExcludedMarks, plot);
    const bool pane = m_frame.isPaneFrame();
    const QString selectedText = pane ? QStringLiteral("Selected") : tr("Selected");
    const QString includedText = pane ? QStringLiteral("Included by Force") : tr("Included by Force");
    // Marks sit on the first row's curve; a variable without a value gets its mark at zero.
    auto value = [&values](unsigned int index) {
        return values.n_rows > 0 && index < values.n_cols ? values(0, index) : 0.0;
    };
    m_frame.variableStates.clear();
    QVector<QPointF> selected, included, excluded;
    for (unsigned int s : command->getSelectedIndex()) {
        selected << QPointF(s + 1.0, value(s));
        m_frame.variableStates.insert(int(s) + 1, selectedText);
    }
    // Comes after the selected loop so that the forced state replaces "Selected" under the same
    // key. If index 4 is in both lists, variable 5 reads "Included by Force" and its yellow mark
    // covers the red one.
    for (unsigned int i : m_frame.forceIncludeIndices()) {
        included << QPointF(i + 1.0, value(i));
        m_frame.variableStates.insert(int(i) + 1, includedText);
    }
    // Excluded variables get a mark but no entry in variableStates.
    for (unsigned int e : m_frame.forceExcludeIndices())
        excluded << QPointF(e + 1.0, value(e));
    // An empty list clears the marks of the previous selection. No replot happens here; the caller
    // does it.
    m_selectedMarks->setSamples(selected);
    m_includedMarks->setSamples(included);
    m_excludedMarks->setSamples(excluded);
}
