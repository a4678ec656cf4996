/*
 * Draws one point set of a result plot and lets the user mark its points. plotValues keeps the
 * coordinates in m_x and m_y, whose indexes match pointGuids(), and both the mark drawing and the
 * mouse gestures look points up through that pairing. Gestures change the node's marked list in
 * place and only emit a signal; the marks are redrawn when a list arrives at markThisSlot. The
 * plot may delete its attached curves first, so the marks and plain curves carry callbacks that
 * clear this item's pointers.
 */
#include "plot2d/view/PredictionPlotItem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QVariant>
#include <qwt_plot.h>
#include <qwt_symbol.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/view/NearestPoint.h"
#include "plot2d/view/OwnedPlotItem.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

using OwnedCurve = OwnedItem<TaggedCurve>;

// The GUIDs the curve-1 item of a window toggled in its last "Mark Reverse",
// which the curve-2 item then leaves alone (a sample of both sets is
// reversed once).
const char* const kReverseRemoved = "OnPredictedMark_Removed";
const char* const kReverseInserted = "OnPredictedMark_Inserted";

// Removes the first occurrence of each of `guids` from `list`.
void removeFirstOccurrences(QStringList& list, const QSet<QString>& guids)
{
    // A GUID leaves the pending set when it is first met, so later copies stay: removing {A} from
    // A, B, A leaves B, A. The order of the kept entries does not change.
    QSet<QString> pending = guids;
    QStringList kept;
    kept.reserve(list.size());
    for (const QString& g : qAsConst(list)) {
        if (pending.remove(g))
            continue;
        kept << g;
    }
    list = kept;
}

} // namespace

PredictionPlotItem::PredictionPlotItem(const QString& name, int curveNumber, QwtPlotEx* plot,
                                       NodeMatrixSubSetPlot* node, MdiChildMatrixPlot* window)
    : m_name(name), m_curveNumber(curveNumber), m_plotEx(plot), m_node(node), m_window(window)
{
    // Row/column type 0 means that points are columns; other values, and a missing node, mean
    // rows.
    m_pointsAreColumns = node && node->getPlotRowColType() == 0;
    auto* marks = new OwnedCurve(QString());
    // Runs when the curve is deleted, also by the plot, so drawMarks and the destructor do not
    // touch a dead curve.
    marks->onDeleted = [this] { m_marks = nullptr; };
    // The marks repeat points of the set and must not appear as a series of their own in the
    // legend.
    marks->setItemAttribute(QwtPlotItem::Legend, false);
    marks->setStyle(QwtPlotCurve::Dots);
    marks->setZ(25);     // over the sets
    m_marks = marks;
}

PredictionPlotItem::~PredictionPlotItem()
{
    // The selectors are guarded pointers: one that was already deleted, for instance by its parent
    // widget, reads as null, and deleting null does nothing.
    for (const QPointer<QComboBox>& selector : qAsConst(m_selectors))
        delete selector.data();
    if (m_symbolCurve) {
        if (m_deletesAttachedCurve)
            m_symbolCurve->detach();
        delete m_symbolCurve;
    }
    if (m_plainCurve) {
        // An attached curve is left to the plot when m_deletesAttachedCurve is off. Its callback
        // captures this item and would write into freed memory if the plot deleted the curve
        // later, so it is cleared first. The cast relies on the curve being an OwnedCurve, as
        // createPlainCurve makes it.
        if (!m_deletesAttachedCurve && m_plainCurve->plot()) {
            static_cast<OwnedCurve*>(m_plainCurve)->onDeleted = nullptr;     // the plot's now
        } else {
            // The property object may list the curve as dots or as a line, so both entries go
            // before the curve itself is released.
            if (Property* p = property()) {
                p->removeSeriesItem(m_plainCurve, PlotState::KindDot);
                p->removeSeriesItem(m_plainCurve, PlotState::KindLine);
            }
            OwnedPlotItem::release(m_plainCurve);
        }
    }
    OwnedPlotItem::release(m_marks);
}

QwtPlot* PredictionPlotItem::plot() const
{
    return m_plotEx ? m_plotEx->getPlot() : nullptr;
}

Property* PredictionPlotItem::property() const
{
    return m_plotEx ? m_plotEx->getProperty() : nullptr;
}

// Curve number 2 selects the node's second set and any other number the first; styleRecord and
// curveMatrix choose the same way.
QString PredictionPlotItem::curveGuid() const
{
    if (!m_node)
        return QString();
    return m_curveNumber == 2 ? m_node->getCurveGUID2() : m_node->getCurveGUID1();
}

InternalScatterColProperty* PredictionPlotItem::styleRecord() const
{
    if (!m_node)
        return nullptr;
    return m_curveNumber == 2 ? m_node->getProperty2() : m_node->getProperty1();
}

NodeMatrix* PredictionPlotItem::curveMatrix(bool y) const
{
    if (!m_node)
        return nullptr;
    if (m_curveNumber == 2)
        return y ? m_node->getNodeMatrix2y() : m_node->getNodeMatrix2();
    return y ? m_node->getNodeMatrix1y() : m_node->getNodeMatrix1();
}

// Position i here belongs to m_x(i) and m_y(i), so a subclass must plot its values in the row or
// column order of dataMatrix(). Without a matrix the list is empty and no point can be marked.
QStringList PredictionPlotItem::pointGuids() const
{
    const NodeMatrix* m = dataMatrix();
    if (!m)
        return QStringList();
    return m_pointsAreColumns ? m->getColGUIDs() : m->getRowGUIDs();
}

bool PredictionPlotItem::isShown() const
{
    // A window without a show action for this set always shows it.
    return !m_showAction || m_showAction->isChecked();
}

// Also confirms that the node still exists, which markOneByOne and markRect rely on when they use
// m_node without another check.
bool PredictionPlotItem::gestureOn(const QPointer<QAction>& action) const
{
    return action && action->isChecked() && isShown() && m_node;
}

void PredictionPlotItem::setMarkActions(QAction* markRect, QAction* unmarkRect, QAction* oneByOne,
                                        QAction* unmarkAllAction, QAction* reverse)
{
    // The first three actions are modes: nothing is connected, and gestureOn reads their checked
    // state when the mouse acts. The other two run at once when triggered. Each call adds
    // connections, so passing the same reverse action twice would flip the marks twice for one
    // click.
    m_markRectAction = markRect;
    m_unmarkRectAction = unmarkRect;
    m_oneByOneAction = oneByOne;
    m_unmarkAllAction = unmarkAllAction;
    m_reverseAction = reverse;
    if (unmarkAllAction)
        connect(unmarkAllAction, &QAction::triggered, this, &PredictionPlotItem::unmarkAll);
    if (reverse)
        connect(reverse, &QAction::triggered, this, &PredictionPlotItem::reverseMark);
}

void PredictionPlotItem::setShowAction(QAction* show)
{
    m_showAction = show;
    // isShown() reads the checked state, which needs a checkable action. Making it checkable does
    // not check it, so the set counts as hidden until the action is checked.
    if (show)
        show->setCheckable(true);
}

void PredictionPlotItem::connectPicker()
{
    PlotPicker* picker = m_plotEx ? m_plotEx->getPlotPicker() : nullptr;
    if (!picker)
        return;
    connect(picker, &PlotPicker::mousePressSignal, this, &PredictionPlotItem::markOneByOne);
    if (DeceiveWidget* overlay = picker->overlay()) {
        // Both rectangle slots hear every rectangle; each returns at once unless its own action is
        // checked.
        connect(overlay, &DeceiveWidget::mousePressedSignal, this, &PredictionPlotItem::markWithRect);
        connect(overlay, &DeceiveWidget::mousePressedSignal, this, &PredictionPlotItem::unmarkWithRect);
    }
}

// ---------------------------------------------------------------- curves

void PredictionPlotItem::createSymbolCurve(NodeMatrix* matrix)
{
    Property* prop = property();
    InternalScatterColProperty* style = styleRecord();
    if (m_node) {
        const bool second = m_curveNumber == 2;
        const QStringList& classGuids = second ? m_node->getGuid2Proprty() : m_node->getGuid1Proprty();
        // With no class GUIDs stored yet, the node is given the matrix's row count to set them up.
        // This has to come before the list is read again for setup() below.
        if (classGuids.isEmpty() && matrix) {
            const int count = matrix->getRowGUIDs().size();
            if (second)
                m_node->setGuid2Proprty(count);
            else
                m_node->setGuid1Proprty(count);
        }
    }
    m_symbolCurve = new SymbolCurve(m_node.data(), m_name);
    const QString guid = curveGuid();
    // Registered under the curve's GUID before setup(), which receives the same property object
    // and GUID.
    if (prop)
        prop->m_symbolCurves.insert(guid, m_symbolCurve);
    const QStringList classGuids =
        !m_node ? QStringList() : (m_curveNumber == 2 ? m_node->getGuid2Proprty() : m_node->getGuid1Proprty());
    m_symbolCurve->setup(style && style->differentShape, prop, guid, classGuids, matrix);
    if (matrix && style) {
        // The matrix may have no Y data; the curve then gets no class column.
        const arma::mat* Y = matrix->getY();
        // A class column the matrix does not have gives no classes.
        if (Y && style->classColumn >= 0 && arma::uword(style->classColumn) < Y->n_cols)
            m_symbolCurve->setClassColumn(Y->col(arma::uword(style->classColumn)));
    }
    if (prop)
        prop->showDotPropertyWidget(guid);
    if (style)
        QwtPlotEx::applyScatterColProperty(style, m_symbolCurve);
}

void PredictionPlotItem::createPlainCurve()
{
    auto* curve = new OwnedCurve(m_name);
    // Clears the pointer when the plot deletes the curve, so the destructor does not release it a
    // second time.
    curve->onDeleted = [this] { m_plainCurve = nullptr; };
    curve->setGuid(curveGuid());
    m_plainCurve = curve;
}

// Copies the four symbol fields into a temporary dot record, so the shared dot styling can be
// used. Without a style record the defaults of DotProperty apply.
void PredictionPlotItem::styleAsDots(QwtPlotCurve* curve) const
{
    const InternalScatterColProperty* style = styleRecord();
    DotProperty dots;
    if (style) {
        dots.symbolStyle = style->symbolStyle;
        dots.symbolSize = style->symbolSize;
        dots.symbolBrushColor = style->symbolBrushColor;
        dots.symbolPenColor = style->symbolPenColor;
    }
    QwtPlotEx::applyDotProperty(&dots, curve);
}

// Only the colour comes from the node, taken from the symbol's fill; width and symbol settings are
// the defaults of LineProperty.
void PredictionPlotItem::styleAsLine(QwtPlotCurve* curve) const
{
    const InternalScatterColProperty* style = styleRecord();
    LineProperty line;
    if (style)
        line.lineColor = style->symbolBrushColor;
    QwtPlotEx::applyLineProperty(&line, curve);
}

void PredictionPlotItem::plotValues(const arma::vec& x, const arma::vec& y, QwtPlotCurve::CurveStyle style,
                                    NodeMatrix* matrix)
{
    if (!m_plotEx || !m_node)
        return;
    // Stored before anything is drawn, because the marks step below takes its coordinates from
    // these members. If the plot or node is gone, the method returns earlier and the previous
    // values stay.
    m_x = x;
    m_y = y;
    if (m_symbolCurve) {
        m_plotEx->plotThis(m_symbolCurve, m_x, m_y, style);
        m_symbolCurve->setNameSource(matrix);
    } else if (m_plainCurve) {
        m_plotEx->plotThis(m_plainCurve, m_x, m_y, style);
    }
    // A local copy equal to the node's list, so markThisSlot only redraws and does not write the
    // list back.
    QStringList marked = m_node->getMarkedGUIDs();
    markThisSlot(marked, m_node->isMarkedRows());
    m_node->setCurrentPlotNodeMatrix(matrix, !m_pointsAreColumns);
    // The argument is true to hide the class curves, so a set whose show action is unchecked does
    // not bring them back by being replotted.
    if (m_symbolCurve && m_symbolCurve->isDifference())
        m_symbolCurve->refreshDifferenceShape(!isShown());
    Property* prop = property();
    if (prop && prop->m_labelPanel && refreshesLabels())
        slot_labelChanged();
}

void PredictionPlotItem::removeFromPlot()
{
    Property* prop = property();
    if (m_symbolCurve) {
        m_symbolCurve->detach();
        if (prop)
            prop->removeSymbolCurveItems(m_symbolCurve);
        // The set leaves the plot: its class curves go too, and come back
        // with the next plot.
        if (m_symbolCurve->isDifference())
            m_symbolCurve->refreshDifferenceShape(true);
    } else if (m_plainCurve) {
        m_plainCurve->detach();
        if (prop)
            prop->removeSeriesItem(m_plainCurve, PlotState::KindDot);
    }
    // Points no longer drawn can be neither marked nor clicked.
    m_x.reset();
    m_y.reset();
    if (m_node) {
        // With both vectors empty no GUID finds coordinates, so the marks are redrawn as an empty
        // curve. The node's marked list keeps its entries, and they show again with the next
        // plotValues. Marks of the other kind make the slot return without drawing.
        QStringList marked = m_node->getMarkedGUIDs();
        markThisSlot(marked, m_node->isMarkedRows());
    }
    if (QwtPlot* p = plot())
        p->replot();
}

// ---------------------------------------------------------------- marks

void PredictionPlotItem::drawMarks(const QVector<QPointF>& points)
{
    if (!m_marks)
        return;
    // The curve takes ownership of its symbol and deletes the old one, so a new symbol is made for
    // each call.
    m_marks->setSymbol(PlotState::newMarkSymbol());
    m_marks->setSamples(points);
    if (QwtPlot* p = plot()) {
        // Attaching again to the same plot has no effect, so this needs no check for the first
        // call.
        m_marks->attach(p);
        p->replot();
    }
}

void PredictionPlotItem::emitMarked()
{
    // Passes the node's own list by reference, not a copy; markThisSlot recognises that list by
    // its address. The flag is true when the points are rows. The node must exist.
    emit markedDataGUIDsChangedSignal(m_node->getMarkedGUIDs(), !m_pointsAreColumns);
}

void PredictionPlotItem::markThisSlot(QStringList& guids, bool bRowOrCol)
{
    // The flag is true for rows while the member is true for columns, so equal values mean a
    // mismatch: row marks (true) meeting column points (true) are ignored, and the marks already
    // drawn stay.
    if (bRowOrCol == m_pointsAreColumns)
        return;     // marks of the other kind
    QVector<QPointF> points;
    if (isShown()) {
        const QStringList own = pointGuids();
        QHash<QString, int> indexOf;
        indexOf.reserve(own.size());
        for (int i = own.size() - 1; i >= 0; --i)
            indexOf.insert(own.at(i), i);     // the first point of a GUID wins
        for (const QString& guid : qAsConst(guids)) {
            const auto it = indexOf.constFind(guid);
            if (it == indexOf.constEnd())
                continue;
            const arma::uword i = arma::uword(it.value());
            // There can be more GUIDs than plotted values, for example after removeFromPlot; those
            // points are skipped.
            if (i < m_x.n_elem && i < m_y.n_elem)
                points << QPointF(m_x(i), m_y(i));
        }
    }
    // Skips the write when the caller passed the node's own list or one with the same content. A
    // hidden set still stores a new list, although it draws no marks.
    if (m_node && &m_node->getMarkedGUIDs() != &guids && m_node->getMarkedGUIDs() != guids)
        m_node->setMarkedGUIDs(guids);
    drawMarks(points);
}

void PredictionPlotItem::markOneByOne(QPointF pos)
{
    if (!gestureOn(m_oneByOneAction))
        return;
    int index = -1;
    if (!PlotSearch::findNearestSampleIndex(plot(), m_x, m_y, pos.x(), pos.y(), &index))
        return;
    // value() returns an empty string for an index outside the list, which the next check turns
    // into no action.
    const QString guid = pointGuids().value(index);
    if (guid.isEmpty())
        return;
    // A reference, so the click toggles the GUID in the node's list itself. The new mark is not
    // drawn here but when the list comes back through markThisSlot.
    QStringList& marked = m_node->getMarkedGUIDs();
    const int at = marked.indexOf(guid);
    if (at >= 0)
        marked.removeAt(at);
    else
        marked.append(guid);
    emitMarked();
}

void PredictionPlotItem::markWithRect(QPointF preMousePos, QPointF curMousePos)
{
    if (gestureOn(m_markRectAction))
        markRect(preMousePos, curMousePos, true);
}

void PredictionPlotItem::unmarkWithRect(QPointF preMousePos, QPointF curMousePos)
{
    if (gestureOn(m_unmarkRectAction))
        markRect(preMousePos, curMousePos, false);
}

void PredictionPlotItem::markRect(QPointF pre, QPointF cur, bool mark)
{
    // A rectangle may be dragged in any direction, so the corners are sorted first. From (120, 40)
    // to (30, 90) gives left 30, right 120, top 40 and bottom 90. These are canvas pixels, and
    // points on the edge count as inside.
    const double left = std::min(pre.x(), cur.x());
    const double right = std::max(pre.x(), cur.x());
    const double top = std::min(pre.y(), cur.y());
    const double bottom = std::max(pre.y(), cur.y());
    const QStringList guids = pointGuids();
    const Property* prop = property();
    QwtPlot* p = plot();
    QStringList& marked = m_node->getMarkedGUIDs();
    // A hash copy of the list for quick lookups. It is updated with each mark, so two points with
    // the same GUID add only one entry.
    QSet<QString> markedSet(marked.begin(), marked.end());
    QSet<QString> toRemove;
    // The shortest of the three lengths, so no index can run past the coordinates or the GUIDs.
    const arma::uword n = std::min({m_x.n_elem, m_y.n_elem, arma::uword(guids.size())});
    for (arma::uword i = 0; i < n; ++i) {
        const QPointF point(m_x(i), m_y(i));
        // Points are converted to pixels rather than the rectangle to plot values, using the
        // property object's mapping when there is one.
        const QPointF pix = prop ? prop->plotToCanvas(point) : PlotSearch::transformToCanvas(p, point);
        if (pix.x() < left || pix.x() > right || pix.y() < top || pix.y() > bottom)
            continue;
        const QString& guid = guids.at(int(i));
        if (mark && !markedSet.contains(guid)) {
            marked.append(guid);
            markedSet.insert(guid);
        } else if (!mark && markedSet.contains(guid)) {
            // Only collected here and removed in one pass after the loop, which avoids searching
            // the list again for each point.
            toRemove.insert(guid);
        }
    }
    if (!toRemove.isEmpty())
        removeFirstOccurrences(marked, toRemove);
    emitMarked();
}

// Flips every point of this set. Take set 1 with a and b, set 2 with b and c, and a marked. Curve
// 1 removes a and inserts b, and records both; curve 2 skips them and inserts c, which leaves b
// and c marked. Without the record, b would be flipped back. Curve 1's slot must therefore run
// first, and Qt calls directly connected slots in the order they were connected.
void PredictionPlotItem::reverseMark()
{
    if (!m_node)
        return;
    QSet<QString> skip;
    if (m_curveNumber == 2) {
        for (const char* key : {kReverseRemoved, kReverseInserted}) {
            const QStringList toggled = m_node->property(key).toStringList();
            skip.unite(QSet<QString>(toggled.begin(), toggled.end()));
        }
    }
    QStringList& marked = m_node->getMarkedGUIDs();
    QSet<QString> markedSet(marked.begin(), marked.end());
    QStringList inserted, removed;
    QSet<QString> removedSet;
    for (const QString& guid : pointGuids()) {
        if (skip.contains(guid))
            continue;
        if (!markedSet.contains(guid)) {
            inserted << guid;
            markedSet.insert(guid);
        } else if (!removedSet.contains(guid)) {
            removed << guid;
            removedSet.insert(guid);
            markedSet.remove(guid);
        }
    }
    // Marks that are not part of this set keep their place and order; the newly marked GUIDs go to
    // the end.
    removeFirstOccurrences(marked, removedSet);
    marked += inserted;
    if (m_curveNumber == 1) {
        // Stored on the node because the two items share it and do not know each other. Each
        // reversal by curve 1 overwrites the previous record.
        m_node->setProperty(kReverseRemoved, removed);
        m_node->setProperty(kReverseInserted, inserted);
    }
    emitMarked();
}

void PredictionPlotItem::unmarkAll()
{
}

void PredictionPlotItem::slot_labelChanged()
{
    Property* prop = property();
    // Labels exist only on a symbol curve and are controlled from the label panel; a set drawn as
    // a plain curve has none to refresh.
    if (!prop || !prop->m_labelPanel || !m_symbolCurve)
        return;
    // The widgets are found by object name, with a separate column selector for each curve number.
    // A missing check box removes the labels, and a missing selector means column 0.
    const auto* check = prop->m_labelPanel->findChild<QCheckBox*>(QLatin1String(Property::LabelCheckName));
    const auto* column = prop->m_labelPanel->findChild<QComboBox*>(
        QLatin1String(m_curveNumber == 2 ? Property::LabelColumn2Name : Property::LabelColumn1Name));
    if (check && check->isChecked())
        m_symbolCurve->showLabels(column ? column->currentIndex() : 0);
    else
        m_symbolCurve->removeLabels();
    if (QwtPlot* p = plot())
        p->replot();
}
