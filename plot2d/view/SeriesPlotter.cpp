/*
 * Turns the node's data into Qwt items on the plot. Lines, areas, sticks and plain dots go through
 * plotSeries, which makes one live curve per row or column; internal scatters go through
 * addScatterCurve, bars fill one chart, and the image uses the host's spectrogram. SeriesExtractor
 * supplies numbers and titles, PlotStyler the look, and the host's signals announce each new curve
 * or chart. m_barChart and m_scatterCurves keep what was drawn for applyBarProperty and
 * showColumnPair; drawing only overwrites or appends to them, so forgetDrawnItems belongs before a
 * redraw.
 */
#include "plot2d/view/SeriesPlotter.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include <QComboBox>
#include <QStringList>
#include <armadillo>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_engine.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/StickProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "plot2d/colours/ColorMap.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/view/PlotStyler.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SeriesExtractor.h"
#include "plot2d/view/SpectrogramData.h"
#include "qwtext/PaddedScaleEngine.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/ScaleDraw.h"
#include "qwtext/TaggedBarChart.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// A style record the node should hold; a node read from an older or edited
// project file may lack it, then a default stands in.
template <class T>
T* recordOr(T* found, std::unique_ptr<T>& fallback)
{
    // The caller's unique_ptr owns the default, so the returned pointer is valid only as long as
    // that fallback lives. The node is not given the default.
    if (found)
        return found;
    if (!fallback)
        fallback.reset(new T);
    return fallback.get();
}

QString classTitle(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    // Six significant digits: 1234567 becomes 1.23457e+06. Two close class values can share a
    // title and still have separate curves.
    return QStringLiteral("%1").arg(v, 0, 'g', 6);
}

} // namespace

SeriesPlotter::SeriesPlotter(NodeMatrixSubSetPlot* node, QwtPlot* plot, PlotState* state, QwtPlotEx* host)
    : m_node(node), m_plot(plot), m_plotState(state), m_host(host)
{
}

void SeriesPlotter::forgetDrawnItems()
{
    // Clearing the pointer makes applyBarProperty do nothing until plotBar creates the next chart.
    if (m_barChart) {
        m_barChart->detach();
        delete m_barChart;
        m_barChart = nullptr;
    }
    // Only the pointers are dropped; the curves are neither detached nor deleted here.
    m_scatterCurves.clear();
}

void SeriesPlotter::plotLine()
{
    plotSeries(KindLine, m_node->getPlotRowColType());
    m_plot->replot();
}

void SeriesPlotter::plotArea()
{
    plotSeries(KindArea, m_node->getPlotRowColType());
    m_plot->replot();
}

void SeriesPlotter::plotStick()
{
    plotSeries(KindStick, m_node->getPlotRowColType());
    m_plot->replot();
}

void SeriesPlotter::plotScatter()
{
    // 0 draws a dot curve per row or column, 1 an internal scatter of one column or row against
    // another; other values only replot.
    const int exterior = m_node->getExteriorPlotType();
    if (exterior == 0) {
        plotSeries(KindDot, m_node->getPlotRowColType());
    } else if (exterior == 1) {
        const int r = m_node->getPlotRowColType();
        if (r == 0) {
            plotInternalScatterRows();
        } else if (r == 1) {
            arma::vec classes;
            // A trial read decides the form: without a symbol column key, or with one that names
            // no Y column, all points go into a single curve.
            if (m_node->getSymbolColumnKey().isEmpty() || !SeriesExtractor(m_node).symbolColumnValues(classes))
                plotInternalScatter();
            else
                plotInternalScatterByClass();
            m_host->setupLegend();
        }
    }
    m_plot->replot();
}

void SeriesPlotter::plotSeries(SeriesKind kind, int R)
{
    if (R != 0 && R != 1)
        return;
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    // C curves of P points: 4 rows and 3 columns give 3 curves of 4 points for R 1, and 4 curves
    // of 3 points for R 0.
    const int C = R == 1 ? cols : rows;
    const int P = R == 1 ? rows : cols;

    std::unique_ptr<LineRootProperty> lineFallback;
    std::unique_ptr<DotRootProperty> dotFallback;
    std::unique_ptr<AreaRootProperty> areaFallback;
    std::unique_ptr<StickRootProperty> stickFallback;
    // Fetched for every kind, as the curve loop needs it again for the line offsets. It may point
    // into lineFallback, which therefore has to outlive that loop.
    LineRootProperty* lineRoot = recordOr(m_node->getLineRootProperty(), lineFallback);
    int choice = 0;
    switch (kind) {
    case KindLine:
        choice = lineRoot->titleSource;
        break;
    case KindDot:
        choice = recordOr(m_node->getDotRootProperty(), dotFallback)->titleSource;
        break;
    case KindArea:
        choice = recordOr(m_node->getAreaRootProperty(), areaFallback)->titleSource;
        break;
    case KindStick:
        choice = recordOr(m_node->getStickRootProperty(), stickFallback)->titleSource;
        break;
    }
    const SeriesExtractor series(m_node);
    QStringList titles;
    series.titles(choice, R, titles);

    const SeriesExtractor::XMode mode = series.xMode();
    const int xSource = series.xSource(R);
    QStringList labels;
    if (mode == SeriesExtractor::XLabel) {
        series.axisXLabels(labels);
        // The blank takes index 0, so the text of point 1 sits at index 1.
        labels.prepend(QString());
    }

    const QStringList guids = m_node->getGUIDs();
    for (int i = 0; i < C; ++i) {
        auto* curve = new TaggedCurve(titles.value(i, QString::number(i + 1)));
        const QString guid = guids.value(i);
        curve->setGuid(guid);
        switch (kind) {
        case KindLine:
            // The record type has to match the plot kind; a curve without such a record is drawn
            // unstyled instead of being skipped.
            if (auto* p = m_node->findProperty<LineProperty>(guid))
                PlotStyler::applyLineProperty(p, curve);
            break;
        case KindDot:
            if (auto* p = m_node->findProperty<DotProperty>(guid))
                PlotStyler::applyDotProperty(p, curve);
            break;
        case KindArea:
            if (auto* p = m_node->findProperty<AreaProperty>(guid))
                PlotStyler::applyAreaProperty(p, curve);
            break;
        case KindStick:
            if (auto* p = m_node->findProperty<StickProperty>(guid))
                PlotStyler::applyStickProperty(p, curve);
            break;
        }
        // Thousands of spectra: let Qwt drop points that fall on the same
        // pixel, and clip to the canvas.
        curve->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
        curve->setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        // The curve takes ownership of the series data. Only lines pass a root, so the other kinds
        // get no offsets and no flip.
        curve->setSamples(series.seriesData(R, i, C, xSource, kind == KindLine ? lineRoot : nullptr));
        curve->attach(m_plot);
        // Sent last, so receivers get a curve that already has its GUID, style, samples and plot.
        switch (kind) {
        case KindLine:
            emit m_host->addLineSignal(curve);
            break;
        case KindDot:
            emit m_host->addDotSignal(curve);
            break;
        case KindArea:
            emit m_host->addAreaSignal(curve);
            break;
        case KindStick:
            emit m_host->addStickSignal(curve);
            break;
        }
    }

    // Running numbers get a fixed x range from 0 to the point count, 0 to 10 for ten points. Lines
    // and the other axis modes are fitted to the data.
    if (mode == SeriesExtractor::XRunning && kind != KindLine) {
        m_plot->setAxisScale(QwtPlot::xBottom, 0, P);
        m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
    } else {
        m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
        m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
        if (mode == SeriesExtractor::XLabel)
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(labels));
    }
}

void SeriesPlotter::plotBar()
{
    auto* chart = new TaggedBarChart(QString());
    chart->setLayoutPolicy(QwtPlotAbstractBarChart::AutoAdjustSamples);
    chart->setMargin(3);
    // The distance between bar groups, as the bar group panel last set it.
    if (const BarRootProperty* root = m_node->getBarRootProperty())
        chart->setSpacing(root->groupDistance);
    chart->attach(m_plot);
    // Has to be set before plotBarSeries, which fills and styles the chart through this member.
    m_barChart = chart;
    const int R = m_node->getPlotRowColType();
    if (R == 0 || R == 1) {
        plotBarSeries(R);
        const QString key = m_node->getAxisXKey();
        // plotBarSeries has already put the group numbers on the axis; a chosen name or data line
        // replaces them.
        if (key != PlotInterface::numberFromOneKey()) {
            QStringList labels;
            if (m_node->isAxisXNumeric()) {
                // The values serve only as label texts; the groups stay evenly spaced at their
                // index.
                arma::vec values;
                SeriesExtractor(m_node).axisXValues(values);
                for (double v : values)
                    labels << QStringLiteral("%1").arg(v, 0, 'g', 6);
            } else {
                SeriesExtractor(m_node).axisXLabels(labels);
            }
            m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(labels));
        }
    }
    m_plot->replot();
}

void SeriesPlotter::applyBarProperty(const BarProperty* p, int series)
{
    if (!m_barChart || !p)
        return;
    // The chart takes over the new symbol and frees the one it replaces, so a style can be applied
    // repeatedly.
    m_barChart->setSymbol(series, PlotStyler::barSymbol(p));
}

void SeriesPlotter::plotBarSeries(int R)
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    // S bars in each of G groups: 5 rows and 2 columns with R 1 give 5 groups of 2 bars.
    const int S = R == 1 ? cols : rows;
    const int G = R == 1 ? rows : cols;
    const SeriesExtractor series(m_node);
    std::unique_ptr<BarRootProperty> fallback;
    QStringList titles;
    series.titles(recordOr(m_node->getBarRootProperty(), fallback)->titleSource, R, titles);
    QList<QwtText> barTitles;
    for (int k = 0; k < S; ++k)
        barTitles << QwtText(titles.value(k, QString::number(k + 1)));
    m_barChart->setBarTitles(barTitles);
    m_barChart->setLegendIconSize(QSize(10, 14));
    const QStringList guids = m_node->getGUIDs();
    for (int k = 0; k < S; ++k)
        if (auto* p = m_node->findProperty<BarProperty>(guids.value(k)))
            applyBarProperty(p, k);
    m_barChart->setSamples(series.barSamples(R));
    emit m_host->addBarSignal(S, m_barChart);
    QStringList groupLabels;
    for (int g = 0; g < G; ++g)
        groupLabels << QStringLiteral("%1").arg(g + 1);
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(groupLabels));
    autoScaleAxes();
}

// ---------------------------------------------------------------- internal scatter

void SeriesPlotter::registerPoints(const QVector<QwtPlotCurve*>& curveOfPoint, const QVector<int>& positions)
{
    if (!m_plotState)
        return;
    // r is the plotted row and positions.at(r) its sample number on its curve. Only the first
    // vector bounds the loop, so the second must be at least as long.
    for (int r = 0; r < curveOfPoint.size(); ++r)
        m_plotState->registerPoint(r, curveOfPoint.at(r), positions.at(r));
}

void SeriesPlotter::plotInternalScatter()
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    if (cols <= 0)
        return;
    QVector<double> x, y;
    // A subset with a single column is plotted against itself rather than left out.
    SeriesExtractor(m_node).columnPair(0, cols > 1 ? 1 : 0, x, y);
    // Called only for an empty list, so ids the node already has are left as they are.
    if (m_node->getInteriorScatterColGUIDs().isEmpty())
        m_node->setInteriorScatterColGUIDs();
    QwtPlotCurve* curve = addScatterCurve(QStringLiteral("%1").arg(1),
                                          m_node->getInteriorScatterColGUIDs().value(0), x, y);
    QVector<QwtPlotCurve*> of(rows, curve);
    QVector<int> pos(rows);
    for (int r = 0; r < rows; ++r)
        pos[r] = r;
    registerPoints(of, pos);
    autoScaleAxes();
}

void SeriesPlotter::plotInternalScatterByClass()
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    if (cols <= 0)
        return;
    // Distinct class values ascending; NaN (no class value) is a class of its
    // own, drawn last.
    QVector<SeriesExtractor::ClassPoints> classes;
    if (!SeriesExtractor(m_node).classPairs(0, cols > 1 ? 1 : 0, classes))
        return;
    // Each class needs its own id, so the node sets the list again when it is too short, and the
    // list is read only afterwards.
    if (m_node->getInteriorScatterColGUIDs().size() < classes.size())
        m_node->setInteriorScatterColGUIDs();
    const QStringList guids = m_node->getInteriorScatterColGUIDs();
    QVector<QwtPlotCurve*> of(rows, nullptr);
    QVector<int> pos(rows, 0);
    // Maps each row back to its curve and sample. Class values 2, 1, 2 put row 1 on curve 0 and
    // rows 0 and 2 on curve 1, so pos becomes {0, 0, 1}.
    for (int k = 0; k < classes.size(); ++k) {
        const SeriesExtractor::ClassPoints& cls = classes.at(k);
        QwtPlotCurve* curve = addScatterCurve(classTitle(cls.value), guids.value(k), cls.x, cls.y);
        for (int i = 0; i < cls.rows.size(); ++i) {
            of[cls.rows.at(i)] = curve;
            pos[cls.rows.at(i)] = i;
        }
    }
    registerPoints(of, pos);
    autoScaleAxes();
}

void SeriesPlotter::plotInternalScatterRows()
{
    const int rows = m_node->getMatRowNum();
    if (rows <= 0)
        return;
    QVector<double> x, y;
    // The points here are the plotted columns, and unlike those of the column scatters they are
    // not registered with the plot state.
    SeriesExtractor(m_node).rowPair(0, rows > 1 ? 1 : 0, x, y);
    addScatterCurve(QStringLiteral("%1").arg(1), m_node->getGUIDs().value(0), x, y);
    autoScaleAxes();
    // Makes the fitted axes the new unzoomed view. The argument true replots first, because
    // pending autoscaling has to be carried out before the zoomer reads the scales.
    if (QwtPlotZoomerEx* zoomer = m_host->getZoomer())
        zoomer->setZoomBase(true);
}

QwtPlotCurve* SeriesPlotter::addScatterCurve(const QString& title, const QString& guid, const QVector<double>& x,
                                             const QVector<double>& y)
{
    auto* curve = new TaggedCurve(title);
    curve->setGuid(guid);
    if (auto* p = m_node->findProperty<DotProperty>(guid))
        PlotStyler::applyDotProperty(p, curve);
    // These samples are a snapshot, unlike the live series of plotSeries, so a new column pair
    // means setting them again.
    curve->setSamples(x, y);
    curve->attach(m_plot);
    usePaddedScales();
    // The order matters: showColumnPair matches entry k with class k.
    m_scatterCurves.append(curve);
    emit m_host->addDotSignal(curve);
    return curve;
}

void SeriesPlotter::usePaddedScales()
{
    // Only the plain linear engines are replaced: an axis the user has set
    // otherwise keeps its engine.
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
        QwtScaleEngine* engine = m_plot->axisScaleEngine(axis);
        // The test is for the exact type, so a padded engine installed for an earlier curve is not
        // replaced again. The plot deletes the engine it gives up.
        if (engine && typeid(*engine) == typeid(QwtLinearScaleEngine))
            m_plot->setAxisScaleEngine(axis, new PaddedScaleEngine);
    }
}

void SeriesPlotter::autoScaleAxes()
{
    m_plot->setAxisAutoScale(QwtPlot::xBottom, true);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, true);
}

// ---------------------------------------------------------------- image

void SeriesPlotter::setupSpectrogram()
{
    QwtPlotSpectrogram* spectrogram = m_host->getSpectrogram();
    // Zero lets Qwt choose the number of render threads for the machine.
    spectrogram->setRenderThreadCount(0);
    spectrogram->setColorMap(new ColorMap());
    spectrogram->setCachePolicy(QwtPlotRasterItem::PaintCache);
    // The spectrogram owns its colour map and data and frees the earlier ones, so repeated calls
    // do not pile them up.
    spectrogram->setData(new SpectrogramData(m_node));
    spectrogram->attach(m_plot);
    autoScaleAxes();
    m_plot->replot();
}

// Refills the existing curves instead of creating new ones, so their GUIDs and styles stay as they
// are.
void SeriesPlotter::showColumnPair(int xIndex, int yIndex)
{
    if (!m_node)
        return;
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    const SeriesExtractor series(m_node);
    if (m_node->getPlotRowColType() != 0) {
        // A column that is too large ends the call before axes or marks are touched; in row mode
        // such an index only skips the new samples.
        if (xIndex >= cols || yIndex >= cols)
            return;
        QVector<SeriesExtractor::ClassPoints> classes;
        // The split depends on the symbol column, not on the two shown columns, so class k still
        // belongs to curve k. Both sizes bound the loop in case the class values have changed
        // since drawing.
        if (!m_node->getSymbolColumnKey().isEmpty() && series.classPairs(xIndex, yIndex, classes)) {
            for (int k = 0; k < classes.size() && k < m_scatterCurves.size(); ++k)
                m_scatterCurves[k]->setSamples(classes.at(k).x, classes.at(k).y);
        } else if (!m_scatterCurves.isEmpty()) {
            QVector<double> X, Y;
            series.columnPair(xIndex, yIndex, X, Y);
            m_scatterCurves[0]->setSamples(X, Y);
        }
    } else if (m_scatterCurves.size() == 1 && xIndex < rows && yIndex < rows) {
        QVector<double> X, Y;
        series.rowPair(xIndex, yIndex, X, Y);
        m_scatterCurves[0]->setSamples(X, Y);
    }
    autoScaleAxes();
    // The old zoom steps belong to the previous pair's ranges, so the stack starts afresh from the
    // new scales.
    if (QwtPlotZoomerEx* zoomer = m_host->getZoomer())
        zoomer->setZoomBase(true);
    // The marked GUIDs are applied again now that the points have moved. Combo index 0 stands for
    // rows, which is also assumed without a combo.
    if (m_plotState) {
        const QStringList marked = m_plotState->markedGuids();
        const bool rowsMarked =
            m_plotState->m_markKindCombo ? m_plotState->m_markKindCombo->currentIndex() == 0 : true;
        m_plotState->markThis(marked, rowsMarked);
    }
    if (Property* property = m_host->getProperty())
        emit m_host->letPropertyTreeEmitSignal(property->propertyTree()->currentText());
    // Needed even after setZoomBase, whose replot came before the marks were renewed.
    m_plot->replot();
}
