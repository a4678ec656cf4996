/*
 * Keeps the registries of one plot's series, labels and marks, and carries changes of the marks
 * through to the node. Series enter through addSeries, and marking reads them back through
 * markingCurves to find the samples a marker must cover. A mark is an extra curve laid over the
 * plot and held in m_markSymbols under its GUID; showMarks then writes the marks to the node and
 * redraws. Labels hang in m_labels under the curve they belong to. Items that OwnedPlotItem
 * reports as owned are detached here but not deleted.
 */
#include "plot2d/view/PlotState.h"

#include <algorithm>
#include <cmath>

#include "nodes/props/CanvasProperty.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include <QComboBox>
#include <QSet>
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedMarker.h"
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/view/MarkingGestures.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/OwnedPlotItem.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/SymbolCurve.h"

using namespace KVB::Interfaces;

PlotState::PlotState(NodeMatrixSubSetPlot* node, QwtPlot* plot, PlotPicker* picker, QObject* parent)
    : QObject(parent), m_node(node), m_plot(plot), m_picker(picker), m_gestures(new MarkingGestures(this, picker))
{
    // Without a picker no gesture is connected, but marks can still be set through markThis. One
    // rectangle from the overlay reaches both slots, marking first; the flag they pass on tells
    // the gestures object which of the two is asking.
    if (m_picker) {
        connect(m_picker, &PlotPicker::mousePressSignal, this, &PlotState::dataSelected);
        if (DeceiveWidget* overlay = m_picker->overlay()) {
            connect(overlay, &DeceiveWidget::mousePressedSignal, this, &PlotState::markWithRect);
            connect(overlay, &DeceiveWidget::mousePressedSignal, this, &PlotState::unmarkWithRect);
        }
    }
}

// The markers are detached and deleted here, so this has to run while they are still alive, before
// the plot deletes items attached to it.
PlotState::~PlotState()
{
    clearMarks();
}

void PlotState::restoreMarks()
{
    if (!m_node || !m_markSymbols.isEmpty())
        return;
    // The marked list decides what is marked; the stored point lists only
    // bring back marks it does not name (a mark is drawn once).
    QMap<QString, QVector<QPointF>> stored;
    // The point lists are copied before markThis runs, because markThis ends in saveMarkObjects,
    // which clears the node's stored records.
    const auto& objects = m_node->savedMarkOneByOneProperty();
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it)
        if (it.value())
            stored.insert(it.key(), it.value()->points);
    const QStringList marked = m_node->getMarkedGUIDs();
    if (!marked.isEmpty())
        markThis(marked, m_node->isMarkedRows());
    if (isResult() || !m_plot)
        return;
    bool added = false;
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        if (it.key().isEmpty() || m_markSymbols.contains(it.key()) || it.value().isEmpty())
            continue;
        QwtPlotCurve* marker = newMarker();
        marker->setSamples(it.value());
        attachMarker(it.key(), marker);
        added = true;
    }
    if (added) {
        // markThis may have been skipped or have returned early, so the row or column flag is
        // taken from the node before showMarks writes it back.
        m_marksRows = m_node->isMarkedRows();
        showMarks();
    }
}

void PlotState::saveMarkObjects()
{
    if (!m_node)
        return;
    // The records are rebuilt from scratch, so a mark removed since the last save leaves no record
    // behind.
    m_node->savedMarkOneByOnePropertyClear();
    for (auto it = m_markSymbols.constBegin(); it != m_markSymbols.constEnd(); ++it) {
        const QwtPlotCurve* marker = it.value();
        if (!marker)
            continue;
        auto* record = new MarkOneByOneProperty;
        for (size_t i = 0; i < marker->dataSize(); ++i)
            record->points << marker->sample(i);
        m_node->savedMarkOneByOneProperty().insert(it.key(), record);
    }
}

// ---------------------------------------------------------------- marking

QwtSymbol* PlotState::newMarkSymbol()
{
    // Each call makes a new symbol because a QwtPlotCurve takes ownership of the one it is given;
    // markers sharing one would delete it more than once.
    return new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue, Qt::BDiagPattern), QPen(Qt::red), QSize(10, 10));
}

// Also true when the node is gone, so callers that return on it may use m_node afterwards without
// a null check.
bool PlotState::isResult() const
{
    return !m_node || m_node->isResultPlot();
}

bool PlotState::isInterior() const
{
    return m_node && m_node->getPlotCurveType() == PlotScatter && m_node->getExteriorPlotType() == 1;
}

// Without a node the result is -1, which matches neither 0 nor 1, so curveWise then says false.
int PlotState::rowColType() const
{
    return m_node ? m_node->getPlotRowColType() : -1;
}

int PlotState::markKind() const
{
    // The combo box wins over the node's stored kind. An empty selection (index -1) counts as 1,
    // since only index 0 means samples.
    if (m_markKindCombo)
        return m_markKindCombo->currentIndex() == 0 ? 0 : 1;
    return m_node && m_node->getMarkKind() != 0 ? 1 : 0;
}

bool PlotState::curveWise(int kind) const
{
    // With type 0 the curves are rows, with type 1 columns. Marking rows (kind 0) on type 0
    // therefore covers whole curves, while marking columns (kind 1) there picks one point from
    // each curve.
    const int R = rowColType();
    return (R == 0 && kind == 0) || (R == 1 && kind == 1);
}

QStringList PlotState::pointGuids() const
{
    if (!m_node)
        return QStringList();
    return rowColType() == 0 ? m_node->getColGUIDs() : m_node->getRowGUIDs();
}

QList<QwtPlotCurve*> PlotState::seriesCurves(int kind) const
{
    QList<QwtPlotCurve*> out;
    const auto it = m_series.constFind(kind);
    if (it == m_series.constEnd())
        return out;
    // The curves come out sorted by GUID, the key of the map, not in the order they were drawn.
    for (QwtPlotItem* item : it.value())
        out << static_cast<QwtPlotCurve*>(item);     // only curves are entered under these kinds
    return out;
}

QList<QwtPlotCurve*> PlotState::markingCurves(bool forRectOrReverse) const
{
    // Only one kind is returned, never a mixture: on a plot with both lines and dots the dots are
    // used, so a point drawn both ways is not collected twice. Without usable dots the first
    // non-empty kind of line, area and stick is taken.
    const QList<QwtPlotCurve*> dots = seriesCurves(1);
    if (!dots.isEmpty() && !(forRectOrReverse && isInterior()))
        return dots;
    for (int kind : {0, 3, 4}) {
        const QList<QwtPlotCurve*> curves = seriesCurves(kind);
        if (!curves.isEmpty())
            return curves;
    }
    return {};
}

// The marker belongs to the caller until attachMarker stores it. It sits on the default bottom and
// left axes unless the caller sets others, and the Dots style keeps its points from being joined
// by a line.
QwtPlotCurve* PlotState::newMarker() const
{
    auto* marker = new TaggedCurve(QString());     // no GUID: never hit as a series
    marker->setItemAttribute(QwtPlotItem::Legend, false);
    marker->setStyle(QwtPlotCurve::Dots);
    marker->setSymbol(newMarkSymbol());
    marker->setPaintAttribute(QwtPlotCurve::FilterPoints, true);
    marker->setZ(25);     // over the series
    return marker;
}

QPointF PlotState::canvasToPlot(const QPointF& p) const
{
    if (!m_plot)
        return p;
    return QPointF(m_plot->canvasMap(QwtPlot::xBottom).invTransform(p.x()),
                   m_plot->canvasMap(QwtPlot::yLeft).invTransform(p.y()));
}

QPointF PlotState::plotToCanvasRight(const QPointF& p) const
{
    if (!m_plot)
        return p;
    return QPointF(m_plot->canvasMap(QwtPlot::xBottom).transform(p.x()),
                   m_plot->canvasMap(QwtPlot::yRight).transform(p.y()));
}

// Leaves the node's marked list alone, so clearing the plot for a redraw does not lose the stored
// marks; a caller that means to change them follows up with showMarks.
void PlotState::clearMarks()
{
    for (QwtPlotCurve* marker : qAsConst(m_markSymbols)) {
        if (!marker)
            continue;
        marker->detach();
        delete marker;
    }
    m_markSymbols.clear();
}

// Together with the callers' test of `add`, this gives three behaviours: remove and add both set
// toggles a mark, add alone only marks, and remove alone only unmarks.
bool PlotState::settleMarked(const QString& guid, bool remove)
{
    if (!m_markSymbols.contains(guid))
        return false;
    if (remove) {
        QwtPlotCurve* marker = m_markSymbols.take(guid);
        marker->detach();
        delete marker;
    }
    return true;
}

void PlotState::attachMarker(const QString& guid, QwtPlotCurve* marker)
{
    // The GUID must not be marked yet: insert would replace the old pointer, and that marker would
    // stay on the plot with nothing here left to delete it. Callers check the map first.
    marker->attach(m_plot);
    m_markSymbols.insert(guid, marker);
}

bool PlotState::interiorPoint(int row, QPointF* point) const
{
    QwtPlotCurve* curve = m_pointCurve.value(row, nullptr);
    const int pos = m_pointPosition.value(row, -1);
    // Covers a point that was not registered (null curve, position -1) and a position past the end
    // of the curve's present data. `point` is left unchanged in these cases.
    if (!curve || pos < 0 || static_cast<size_t>(pos) >= curve->dataSize())
        return false;
    *point = curve->sample(static_cast<size_t>(pos));
    return true;
}

void PlotState::showMarks()
{
    syncNode();
    replot();
}

void PlotState::removeAllMarks()
{
    clearMarks();
    showMarks();
}

void PlotState::replot()
{
    if (m_plot)
        m_plot->replot();
}

void PlotState::syncNode()
{
    if (isResult())
        return;
    // The list is built in the node's own row or column order, not in the key order of the map. A
    // mark whose GUID is not among them is left out of the list, but saveMarkObjects still stores
    // its points, and restoreMarks can bring it back from there.
    const QStringList all = m_marksRows ? m_node->getRowGUIDs() : m_node->getColGUIDs();
    QStringList ordered;
    for (const QString& guid : all)
        if (m_markSymbols.contains(guid))
            ordered << guid;
    m_node->setMarkedGUIDs(ordered);
    m_node->setMarkedRows(m_marksRows);
    saveMarkObjects();
}

void PlotState::markCurve(QwtPlotCurve* curve, bool remove, bool add)
{
    if (!curve || !m_plot || curve->dataSize() == 0)
        return;
    const QString guid = QwtExt::getGUID(curve);
    if (guid.isEmpty())
        return;
    if (settleMarked(guid, remove) || !add)
        return;
    QwtPlotCurve* marker = newMarker();
    // The marker takes over the curve's axes, so a curve on the right axis is covered at its own
    // scale and its samples need no conversion.
    marker->setAxes(curve->xAxis(), curve->yAxis());
    // A curve that reads the matrix live gets a marker that reads it too.
    if (auto* live = dynamic_cast<const MatrixSubSetSeriesData*>(curve->data())) {
        // Each marker gets its own clone, since setData hands the data object over to the curve
        // that receives it.
        marker->setData(live->clone());
    } else {
        QVector<QPointF> points;
        points.reserve(static_cast<int>(curve->dataSize()));
        for (size_t i = 0; i < curve->dataSize(); ++i)
            points << curve->sample(i);
        marker->setSamples(points);
    }
    attachMarker(guid, marker);
}

// Collects the sample at `index` from each marking curve into a single marker: with five curves
// and index 2, the mark has up to five points, one from each curve long enough. `index` must
// therefore be the place of the GUID in the node's list of points. If no curve yields a point, the
// GUID stays unmarked.
void PlotState::markPointsOfGuid(const QString& guid, int index, bool remove, bool add)
{
    if (!m_plot || guid.isEmpty() || index < 0)
        return;
    if (settleMarked(guid, remove) || !add)
        return;
    QVector<QPointF> points;
    if (isInterior() && rowColType() == 1) {
        QPointF p;
        if (interiorPoint(index, &p))
            points << p;
    } else {
        for (QwtPlotCurve* curve : markingCurves(false)) {
            if (static_cast<size_t>(index) >= curve->dataSize())
                continue;
            QPointF p = curve->sample(static_cast<size_t>(index));
            // One marker has one pair of axes, so points from the right axis are converted to
            // left-axis values at the same pixel, using the scales of the moment. With linear
            // scales of 0 to 10 on the left and 0 to 100 on the right, a right value of 50 lies at
            // mid-height and becomes 5.
            if (curve->yAxis() == QwtPlot::yRight)
                p = canvasToPlot(plotToCanvasRight(p));
            points << p;
        }
    }
    if (points.isEmpty())
        return;
    QwtPlotCurve* marker = newMarker();
    marker->setSamples(points);
    attachMarker(guid, marker);
}

void PlotState::markPoint(const QPointF& point, const QString& guid, bool remove, bool add)
{
    if (!m_plot || guid.isEmpty())
        return;
    if (settleMarked(guid, remove) || !add)
        return;
    QwtPlotCurve* marker = newMarker();
    marker->setSamples(QVector<QPointF>{point});
    attachMarker(guid, marker);
}

void PlotState::markThis(const QStringList& guids, bool isRow)
{
    // Returns before anything is cleared, so a call on a result plot, or before the curves are
    // registered, leaves the marks and the node's list as they are.
    if (isResult() || markingCurves(false).isEmpty())
        return;
    clearMarks();
    m_marksRows = isRow;
    const QSet<QString> wanted(guids.begin(), guids.end());
    const int R = rowColType();
    // The GUIDs name points when they run across the curves: rows on a plot whose curves are
    // columns, or the reverse. Otherwise they name the curves themselves and are compared with the
    // curves' own GUIDs.
    const bool pointWise = (isRow && R == 1) || (!isRow && R == 0);
    if (pointWise) {
        const QStringList own = isRow ? m_node->getRowGUIDs() : m_node->getColGUIDs();
        for (int i = 0; i < own.size(); ++i)
            if (wanted.contains(own.at(i)))
                markPointsOfGuid(own.at(i), i, true, true);
    } else if (R == 0 || R == 1) {
        for (QwtPlotCurve* curve : markingCurves(false))
            if (wanted.contains(QwtExt::getGUID(curve)))
                markCurve(curve, true, true);
    }
    showMarks();
}

void PlotState::dataSelected(QPointF point)
{
    m_gestures->pressed(point);
}

void PlotState::markWithRect(QPointF from, QPointF to)
{
    m_gestures->markWithRectangle(from, to, true);
}

void PlotState::unmarkWithRect(QPointF from, QPointF to)
{
    m_gestures->markWithRectangle(from, to, false);
}

void PlotState::reverseMarkSlot()
{
    m_gestures->reverseMark();
}

void PlotState::runMarking(const std::function<bool()>& interior, bool forRectOrReverse,
                          const std::function<bool(const QList<QwtPlotCurve*>&, bool)>& onCurves)
{
    const int kind = markKind();
    // Set before either callback runs, because syncNode uses this flag to choose between the
    // node's row and column GUIDs.
    m_marksRows = kind == 0;
    // When `interior` returns true the gesture is finished and the curves are not consulted.
    // Otherwise a plot without curves, or a gesture that hit nothing, ends here without touching
    // the node or redrawing.
    if (!interior()) {
        const QList<QwtPlotCurve*> curves = markingCurves(forRectOrReverse);
        if (curves.isEmpty() || !onCurves(curves, curveWise(kind)))
            return;
    }
    showMarks();
}

void PlotState::addSeries(int kind, QwtPlotCurve* curve)
{
    if (!curve)
        return;
    const QString key = QwtExt::getGUID(curve);
    QMap<QString, QwtPlotItem*>& series = m_series[kind];
    // A result curve is handed over again on every redraw: registering it
    // twice would list it twice and delete it twice.
    for (auto it = series.constFind(key); it != series.constEnd() && it.key() == key; ++it)
        if (it.value() == curve)
            return;
    // insertMulti keeps curves that share a GUID side by side; a plain insert would drop the
    // earlier one from the registry, and clearSeriesItems would no longer find it.
    series.insertMulti(key, curve);
    emit itemKeyAdded(key);
}

void PlotState::addLineSlot(QwtPlotCurve* curve)
{
    addSeries(KindLine, curve);
}

void PlotState::addDotSlot(QwtPlotCurve* curve)
{
    addSeries(KindDot, curve);
}

void PlotState::addAreaSlot(QwtPlotCurve* curve)
{
    addSeries(KindArea, curve);
}

void PlotState::addStickSlot(QwtPlotCurve* curve)
{
    addSeries(KindStick, curve);
}

void PlotState::addBarSlot(int count, QwtPlotMultiBarChart* chart)
{
    setBarChart(count, chart);
}

void PlotState::setBarChart(int count, QwtPlotMultiBarChart* chart)
{
    m_barChart = chart;
    // Bar series have no GUID here and are announced by number: a count of 3 emits "1", "2" and
    // "3".
    for (int k = 0; k < count; ++k)
        emit itemKeyAdded(QString::number(k + 1));
}

void PlotState::addSpectrogramSlot()
{
    m_hasSpectrogram = true;
}

void PlotState::registerPoint(int point, QwtPlotCurve* curve, int position)
{
    // Both maps have to be written together, since interiorPoint needs the curve and the position.
    // Registering a point again replaces its earlier place.
    m_pointCurve.insert(point, curve);
    m_pointPosition.insert(point, position);
}

void PlotState::clearSeriesItems()
{
    deleteAllLabels();
    clearMarks();
    // One item can stand under several kinds or keys. The set is checked before the item is used,
    // so a curve already deleted in this loop is neither read nor deleted again.
    QSet<QwtPlotItem*> deleted;
    for (auto kind = m_series.begin(); kind != m_series.end(); ++kind) {
        for (QwtPlotItem* item : qAsConst(kind.value())) {
            if (deleted.contains(item))
                continue;
            // The GUID is read from the item itself, so the signal has to go out before the
            // delete. Directly connected slots run inside this loop and must not change m_series.
            emit itemKeyRemoved(QwtExt::getGUID(item));
            for (QwtPlotItem* label : m_labels.take(item)) {
                label->detach();
                if (!OwnedPlotItem::isOwned(label))
                    delete label;
            }
            item->detach();
            if (!OwnedPlotItem::isOwned(item)) {
                deleted.insert(item);
                delete item;
            }
        }
    }
    m_series.clear();
    // The bar chart belongs to the plot widget, which deletes it itself.
    m_barChart = nullptr;
    emit seriesCleared();
    m_pointCurve.clear();
    m_pointPosition.clear();
    forgetDeletedCurves(deleted);
}

void PlotState::forgetDeletedCurves(const QSet<QwtPlotItem*>& deleted)
{
    for (auto it = m_symbolCurves.begin(); it != m_symbolCurves.end();) {
        SymbolCurve* sc = it.value();
        // The deleted curves are compared by address only, as they no longer exist. An entry stays
        // only while its symbol curve still wraps a curve that was not deleted; the SymbolCurve
        // object itself is not deleted here.
        if (sc && sc->curve() && !deleted.contains(sc->curve())) {
            ++it;
            continue;
        }
        if (InternalScatterColPropertyWidget* panel = m_scatterColPanels.take(it.key()))
            emit scatterColPanelDropped(panel);
        it = m_symbolCurves.erase(it);
    }
}

void PlotState::removeSeriesItem(QwtPlotItem* item, int kind)
{
    // The labels are hidden, not deleted, so setLabelsHidden can show them again. The null check
    // matters twice: the item is read here, and a null curve passed on would hide the labels of
    // every curve.
    if (kind == KindDot && item && item->rtti() == QwtPlotItem::Rtti_PlotCurve)
        setLabelsHidden(true, static_cast<QwtPlotCurve*>(item));
    auto it = m_series.find(kind);
    if (it == m_series.end())
        return;
    for (auto e = it->begin(); e != it->end(); ++e) {
        if (e.value() == item) {
            // The key is copied first because erasing the entry invalidates the iterator. One
            // match is enough, as addSeries enters a curve once per kind.
            const QString key = e.key();
            it->erase(e);
            emit itemKeyRemoved(key);
            return;
        }
    }
}

QPointF PlotState::plotToCanvas(const QPointF& p) const
{
    if (!m_plot)
        return p;
    return QPointF(m_plot->canvasMap(QwtPlot::xBottom).transform(p.x()),
                   m_plot->canvasMap(QwtPlot::yLeft).transform(p.y()));
}

void PlotState::setAntialiased(bool on)
{
    // Only items still on the plot are touched: a series item its owner
    // deleted may still stand in the registry.
    QSet<const QwtPlotItem*> series;
    for (const auto& kind : qAsConst(m_series))
        for (QwtPlotItem* item : kind)
            series.insert(item);
    if (m_barChart)
        series.insert(m_barChart);
    if (m_plot) {
        const QwtPlotItemList items = m_plot->itemList();
        // The loop runs over the plot's own items and uses the registry only to compare addresses.
        // Markers and labels are not in the set and keep their setting.
        for (QwtPlotItem* item : items)
            if (series.contains(item))
                item->setRenderHint(QwtPlotItem::RenderAntialiased, on);
    }
    if (m_node && m_node->getCanvasProperty())
        m_node->getCanvasProperty()->antialiased = on;
    replot();
}

// ---------------------------------------------------------------- symbol curves

void PlotState::dropSeries(QwtPlotItem* item)
{
    if (!item)
        return;
    for (auto kind = m_series.begin(); kind != m_series.end(); ++kind) {
        for (auto e = kind->begin(); e != kind->end();) {
            if (e.value() == item) {
                // The key is saved and the iterator moved on before the signal goes out. The
                // search continues after a match, so the item leaves each kind it was entered
                // under.
                const QString key = e.key();
                e = kind->erase(e);
                emit itemKeyRemoved(key);
            } else {
                ++e;
            }
        }
    }
}

void PlotState::addSymbolCurveItems(SymbolCurve* curve, bool on)
{
    if (!curve)
        return;
    // Switching on twice does no harm, because addSeries skips a curve that is already registered
    // under the kind.
    for (QwtPlotCurve* c : curve->classCurves()) {
        if (on)
            addSeries(KindDot, c);
        else
            dropSeries(c);
    }
}

// Only registry entries and labels go; the entry in m_symbolCurves stays until forgetSymbolCurve
// removes it.
void PlotState::removeSymbolCurveItems(SymbolCurve* curve)
{
    if (!curve)
        return;
    dropSeries(curve->curve());
    for (QwtPlotCurve* c : curve->classCurves())
        dropSeries(c);
    curve->removeLabels();
}

void PlotState::forgetSymbolCurve(SymbolCurve* curve)
{
    for (auto it = m_symbolCurves.begin(); it != m_symbolCurves.end();)
        it = it.value() == curve ? m_symbolCurves.erase(it) : std::next(it);
}

void PlotState::forgetLabel(QwtPlotItem* label)
{
    forgetLabels(QSet<QwtPlotItem*>{label});
}

// Works on addresses alone: the labels are neither detached nor deleted, which is left to the
// caller. Passing a set clears many labels in one pass over the registry.
void PlotState::forgetLabels(const QSet<QwtPlotItem*>& labels)
{
    for (auto it = m_labels.begin(); it != m_labels.end();) {
        QList<QwtPlotItem*>& list = it.value();
        list.erase(std::remove_if(list.begin(), list.end(), [&labels](QwtPlotItem* l) { return labels.contains(l); }),
                   list.end());
        it = list.isEmpty() ? m_labels.erase(it) : std::next(it);
    }
}

// ---------------------------------------------------------------- point labels

QString PlotState::labelText(const QString& text)
{
    return QStringLiteral("       ") + text;
}

QStringList PlotState::classTexts(const arma::vec& classes)
{
    std::vector<double> distinct;
    bool anyNaN = false;
    // NaN values are kept apart because they have no place in a sort order and never compare
    // equal, so std::sort and std::unique could not handle them. The classes 2, NaN, 1, 2 give
    // "1", "2", "NaN".
    for (double v : classes) {
        if (std::isnan(v))
            anyNaN = true;
        else
            distinct.push_back(v);
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QStringList texts;
    for (double v : distinct)
        texts << QStringLiteral("%1").arg(v, 0, 'g', -1, QChar(' '));
    if (anyNaN)
        texts << QStringLiteral("NaN");
    return texts;
}

// The text stands at a point of `at`, in that curve's axes and symbol colour, but is filed under
// `owner`. Hiding or replacing the labels of `owner` therefore also reaches labels placed on
// another curve. An index outside the data adds nothing.
void PlotState::addLabel(QwtPlotCurve* owner, QwtPlotCurve* at, int index, const QString& text)
{
    if (!m_plot || !owner || !at || index < 0 || static_cast<size_t>(index) >= at->dataSize())
        return;
    auto* marker = new TaggedMarker(QString());
    marker->setValue(at->sample(static_cast<size_t>(index)));
    marker->setAxes(at->xAxis(), at->yAxis());
    QwtText label(labelText(text));
    if (const QwtSymbol* symbol = at->symbol())
        label.setColor(symbol->brush().color());
    marker->setLabel(label);
    marker->attach(m_plot);
    m_labels[owner].append(marker);
}

void PlotState::addLabels(QwtPlotCurve* curve, const QStringList& texts)
{
    if (!curve)
        return;
    // Ten points and three texts give labels at points 0 to 2; surplus texts are ignored. Labels
    // already there stay, so replacing them is the job of setCurveLabels.
    const int n = static_cast<int>(std::min(curve->dataSize(), static_cast<size_t>(texts.size())));
    for (int i = 0; i < n; ++i)
        addLabel(curve, curve, i, texts.at(i));
}

void PlotState::setCurveLabels(QwtPlotCurve* curve, const QStringList& texts)
{
    if (!curve)
        return;
    // take removes the entry from the registry before the labels are deleted, so no list is left
    // with pointers to them.
    for (QwtPlotItem* label : m_labels.take(curve)) {
        label->detach();
        if (!OwnedPlotItem::isOwned(label))
            delete label;
    }
    // A curve that is not on this plot loses its old labels and gets no new ones, which would
    // otherwise float without their points.
    if (curve->plot() == m_plot)
        addLabels(curve, texts);
}

void PlotState::deleteAllLabels()
{
    // Labels of symbol curves go through their owner.
    for (SymbolCurve* sc : qAsConst(m_symbolCurves))
        if (sc)
            sc->removeLabels();
    // The loop walks a copy of an already emptied registry, so a call to forgetLabel made while a
    // label is being deleted cannot change the list in use.
    const auto labels = m_labels;
    m_labels.clear();
    for (const QList<QwtPlotItem*>& list : labels)
        for (QwtPlotItem* label : list) {
            // An owned label is only taken off the plot; its owner deletes it.
            label->detach();
            if (!OwnedPlotItem::isOwned(label))
                delete label;
        }
}

void PlotState::setLabelsHidden(bool hide, QwtPlotCurve* curve)
{
    for (auto it = m_labels.constBegin(); it != m_labels.constEnd(); ++it) {
        if (curve && it.key() != curve)
            continue;
        for (QwtPlotItem* label : it.value())
            label->setVisible(!hide);
    }
}

void PlotState::resultScatterLabels(const QwtPlotCurve* curve, QStringList& labels, int n) const
{
    labels.clear();
    if (!curve || !m_node)
        return;
    const int points = static_cast<int>(curve->dataSize());
    const NodeMatrix* m = m_node->getResultMatrix();
    // Running numbers start at 1 and follow the curve's point count, whereas the name and value
    // lines below take their length from the matrix. addLabels cuts any surplus.
    if (n < 0 || !m) {
        for (int i = 0; i < points; ++i)
            labels << QStringLiteral("%1").arg(i + 1, 0, 10, QChar(' '));
        return;
    }
    const bool rows = m_node->isResultMatrixRows();
    const QVector<QStringList>& names = rows ? m->getRowNames() : m->getColNames();
    if (n < names.size()) {
        labels = names.at(n);
        return;
    }
    const int line = n - names.size();
    const arma::mat* values = rows ? m->getY() : m->getX();
    if (!values)
        return;
    if (rows && arma::uword(line) < values->n_cols) {
        for (arma::uword i = 0; i < values->n_rows; ++i)
            labels << QStringLiteral("%1").arg((*values)(i, line), 0, 'g', -1, QChar(' '));
    } else if (!rows && arma::uword(line) < values->n_rows) {
        for (arma::uword j = 0; j < values->n_cols; ++j)
            labels << QStringLiteral("%1").arg((*values)(line, j), 0, 'g', -1, QChar(' '));
    }
}

