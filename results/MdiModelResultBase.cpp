/*
 * Runs the life of a result window: it casts the node, builds plot and table, collects toolbar
 * items in a list, places them on the ribbon page once there is one, and frees the plot items on
 * close or destruction. Marking works on GUIDs, not on point indices: a gesture builds a new list
 * from the node's marks and the shown sets and emits it, while markThisSlot takes a list in,
 * stores it in the node and draws its points. Both directions carry a row or column flag, and
 * marks of the other kind are ignored.
 */
#include "results/MdiModelResultBase.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QSet>

#include <qwt_plot.h>
#include <qwt_plot_item.h>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelResultPlot.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/NearestPoint.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/ScaleDraw.h"
#include "qwtext/TaggedCurve.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

MdiModelResultBase::MdiModelResultBase(Qtitan::RibbonPage* plotPage, NodeBase* node, const QMetaObject& typedClass,
                                       Marking marking, const Titles& titles, bool scatterPanel)
    : MdiChildMatrixPlot(node), m_pendingPage(plotPage), m_marking(marking), m_scatterPanel(scatterPanel)
{
    // The meta-object cast gives null for a node that is not of typedClass, even if it is another
    // kind of result plot; m_resultNode then stays null, and the methods below test for that.
    m_resultNode = qobject_cast<NodeModelResultPlot*>(typedClass.cast(node));
    if (!m_resultNode)
        return;     // a node of another class: an empty window
    m_plotNode = m_resultNode;
    // A window without marking counts as a row window too.
    m_resultMarksRows = marking != MarkColumns;
    setPlotTitles(titles.plot, titles.x, titles.y);
    createResultPlotAndTable();
    if (marking != NoMarking) {
        if (PlotPicker* picker = m_plotWidget->getPlotPicker()) {
            connect(picker, &PlotPicker::mousePressSignal, this, &MdiModelResultBase::markOneByOne);
            if (DeceiveWidget* overlay = picker->overlay()) {
                // Both slots receive every rectangle; each returns at once unless its own action
                // is checked.
                connect(overlay, &DeceiveWidget::mousePressedSignal, this, &MdiModelResultBase::markWithRect);
                connect(overlay, &DeceiveWidget::mousePressedSignal, this, &MdiModelResultBase::unmarkWithRect);
            }
        }
        // The list travels as a non-const reference, so both connections are direct: the receiver
        // has to use it before the emit returns.
        connect(this, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal, m_resultNode,
                &NodeMatrixSubSetPlot::markedDataGUIDsChangedSignal, Qt::DirectConnection);
        connect(m_resultNode, &NodeMatrixSubSetPlot::markThisSignal, this, &MdiModelResultBase::markThisSlot,
                Qt::DirectConnection);
    }
}

MdiModelResultBase::~MdiModelResultBase()
{
    releasePlotItems();
    // Combos are created without a parent, so one that was never placed in a group has no other
    // owner and is deleted here. The QPointer is null if the combo has already gone. The actions
    // need no such step, being children of the window.
    for (ToolItem& t : m_tools)
        if (t.combo && !t.combo->parent())
            delete t.combo;
    if (m_ribbonPage && m_ownGroup)
        m_ribbonPage->removeGroup(m_ownGroup);
    m_ownGroup = nullptr;
}

void MdiModelResultBase::finishConstruction()
{
    if (!m_resultNode || m_finished)
        return;
    // The order matters: placing the toolbar reads the list that createToolbar fills, updatePlot
    // reads the toolbar's state, and the marks can be drawn only on sets that updatePlot has
    // filled.
    m_finished = true;
    createToolbar();
    if (m_pendingPage)
        createRibbonGroups(m_pendingPage);
    updatePlot();
    createOriginMarkers();
    if (m_marking != NoMarking) {
        // markThisSlot takes a non-const reference, so the marks need a named list.
        QStringList marks = currentMarks();
        markThisSlot(marks, m_resultMarksRows);
    }
    if (m_scatterPanel && m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->createDotRootWidget();
}

void MdiModelResultBase::createRibbonGroups(Qtitan::RibbonPage* page)
{
    // A node of another class gets no groups; a window places them once.
    if (!m_resultNode || !page || m_ribbonPage)
        return;
    MdiChildMatrixPlot::createRibbonGroups(page);
    // Comes after the base call because placeToolbar does nothing while m_ribbonPage is null.
    placeToolbar();
    if (m_reverseMarkAction && m_marking != NoMarking)
        connect(m_reverseMarkAction, &QAction::triggered, this, &MdiModelResultBase::reverseMark);
}

void MdiModelResultBase::placeToolbar()
{
    if (!m_ribbonPage || m_ownGroup)
        return;
    m_ownGroup = m_ribbonPage->addGroup(QString());
    if (!m_ownGroup)
        return;
    m_ownGroup->setOptionButtonVisible(false);
    // The kind of an item follows from its filled fields: an action, a combo with or without a
    // label, and with neither of them a separator. List order is the order on the ribbon.
    for (const ToolItem& t : m_tools) {
        if (t.action)
            m_ownGroup->addAction(t.action);
        else if (t.combo && t.label.isEmpty())
            m_ownGroup->addWidget(t.combo);
        else if (t.combo)
            m_ownGroup->addWidget(QIcon(), t.label, t.combo);
        else
            m_ownGroup->addSeparator();
    }
}

void MdiModelResultBase::closeEvent(QCloseEvent* event)
{
    // Releasing here and again in the destructors does no harm, because the first call empties the
    // list.
    releasePlotItems();
    MdiChildMatrixPlot::closeEvent(event);
}

void MdiModelResultBase::releasePlotItems()
{
    // Each function detaches and deletes one item and nulls the member that pointed to it, so
    // those members must still exist at this point.
    for (const auto& release : m_owned)
        release();
    m_owned.clear();
}

// ---------------------------------------------------------------- toolbar

QAction* MdiModelResultBase::addToolAction(const char* icon, const QString& text, bool checkable, bool checked)
{
    auto* a = new QAction(QIcon(QStringLiteral(":/res/") + QLatin1String(icon)), text, this);
    a->setCheckable(checkable);
    if (checkable)
        a->setChecked(checked);
    m_tools.append(ToolItem{a, nullptr, QString()});
    return a;
}

QComboBox* MdiModelResultBase::addToolCombo(const QString& label, int fixedWidth, int minWidth)
{
    auto* c = new QComboBox;
    if (fixedWidth > 0)
        c->setFixedWidth(fixedWidth);
    else if (minWidth > 0)
        c->setMinimumWidth(minWidth);
    m_tools.append(ToolItem{nullptr, c, label});
    return c;
}

void MdiModelResultBase::addToolSeparator()
{
    m_tools.append(ToolItem());
}

// Called after own was clicked: if that left both off, own is switched on again. setChecked does
// not emit triggered, so correcting the pair does not start these slots again.
void MdiModelResultBase::keepAtLeastOne(QAction* own, QAction* other)
{
    if (own && other && !other->isChecked())
        own->setChecked(true);
}

// Three cases after a click on own: both off puts own back on, both on switches other off, and own
// off with other on is already right.
void MdiModelResultBase::keepExactlyOne(QAction* own, QAction* other)
{
    if (!own || !other)
        return;
    if (!other->isChecked())
        own->setChecked(true);
    else if (own->isChecked())
        other->setChecked(false);
}

// Needs a non-null m_resultNode. When the node has no line record for the role, the curve keeps
// its default style.
QwtPlotCurve* MdiModelResultBase::lineCurve(const QString& title, const QString& role) const
{
    auto* curve = new TaggedCurve(title);
    curve->setGuid(m_resultNode->curveGUID(role));
    if (LineProperty* p = m_resultNode->lineProperty(role))
        QwtPlotEx::applyLineProperty(p, curve);
    return curve;
}

QwtPlotCurve* MdiModelResultBase::dotCurve(const QString& title, const QString& role) const
{
    auto* curve = new TaggedCurve(title);
    curve->setGuid(m_resultNode->curveGUID(role));
    if (DotProperty* p = m_resultNode->dotProperty(role))
        QwtPlotEx::applyDotProperty(p, curve);
    return curve;
}

void MdiModelResultBase::settleExactlyOne(QAction* preferred, QAction* other)
{
    // States that differ already satisfy the rule and are kept, even when other is the checked
    // one.
    if (!preferred || !other || preferred->isChecked() != other->isChecked())
        return;
    preferred->setChecked(true);
    other->setChecked(false);
}

void MdiModelResultBase::fillCombo(QComboBox* combo, const QStringList& items, int stored)
{
    if (!combo)
        return;
    // Clearing, adding and selecting would each signal an index change and could redraw from a
    // half-filled combo. The earlier blocking state is restored at the end, so a caller's own
    // block survives.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    for (const QString& item : items)
        combo->addItem(KVB::Interfaces::NodeText::shown(item), item);
    // With three items, stored 2 is kept and stored 5 or -1 selects item 0; an empty list selects
    // -1.
    combo->setCurrentIndex(stored >= 0 && stored < items.size() ? stored : (items.isEmpty() ? -1 : 0));
    combo->blockSignals(blocked);
}

QString MdiModelResultBase::storedText(const QComboBox* combo)
{
    if (!combo)
        return QString();
    // Item data is missing when nothing is selected or an item was added without it; the visible
    // text then serves.
    const QVariant stored = combo->currentData();
    return stored.isValid() ? stored.toString() : combo->currentText();
}

QAction* MdiModelResultBase::addSuggestedAction(QComboBox* componentCombo)
{
    // Set before the early return, so the combo is known to updatePlot even when the node suggests
    // no component.
    m_componentCombo = componentCombo;
    const int s = m_resultNode ? m_resultNode->getSuggestedPC() : -1;
    if (s == -1)
        return nullptr;
    m_suggestedAction = addToolAction("modelToolBarOptimal.png", tr("Suggested PC"));
    connect(m_suggestedAction, &QAction::triggered, this, &MdiModelResultBase::optimalActionSlot);
    return m_suggestedAction;
}

void MdiModelResultBase::optimalActionSlot()
{
    const int s = m_resultNode ? m_resultNode->getSuggestedPC() : -1;
    const int target = s == -1 ? -1 : suggestedIndex(s);
    // An index outside the combo leaves the choice alone. No redraw is requested here: it comes
    // from the combo's own index signal, which is sent only if the index changes.
    if (m_componentCombo && target >= 0 && target < m_componentCombo->count())
        m_componentCombo->setCurrentIndex(target);
}

void MdiModelResultBase::updateSuggested(int componentIndex)
{
    const int s = m_resultNode ? m_resultNode->getSuggestedPC() : -1;
    if (s == -1 || !m_suggestedAction)
        return;
    const bool at = componentIndex == suggestedIndex(s);
    m_suggestedAction->setEnabled(!at);
    // Stored on each update, so choosing another component by hand also clears the state.
    m_resultNode->setAtSuggested(at);
}

// ---------------------------------------------------------------- plot helpers

void MdiModelResultBase::setAxisNames(const QStringList& names)
{
    QwtPlot* plot = m_plotWidget ? m_plotWidget->getPlot() : nullptr;
    if (!plot)
        return;
    if (names.isEmpty())
        plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw);
    else
        plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(QStringList{QString()} + names));
}

void MdiModelResultBase::forgetSeries(QwtPlotItem* item, int kind)
{
    if (item && m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->removeSeriesItem(item, kind);
}

// ---------------------------------------------------------------- marking

QString MdiModelResultBase::pointGUID(const ShownSet& set, int i) const
{
    if (!set.source || i < 0)
        return QString();
    // value() gives an empty string for an index past the end, which the callers treat as a point
    // that cannot be marked.
    return (m_resultMarksRows ? set.source->getRowGUIDs() : set.source->getColGUIDs()).value(i);
}

int MdiModelResultBase::pointCount(const ShownSet& set) const
{
    if (!set.x || !set.y || !set.source)
        return 0;
    const int guids = m_resultMarksRows ? set.source->getRowGUIDs().size() : set.source->getColGUIDs().size();
    // The shortest of the three counts: 10 x values, 10 y values and 8 GUIDs give 8 points.
    // Callers can then index both vectors without a further range check.
    return int(std::min<arma::uword>({set.x->n_elem, set.y->n_elem, arma::uword(guids)}));
}

QStringList MdiModelResultBase::currentMarks() const
{
    // If the node holds marks of the other kind, this window starts from an empty list instead of
    // mixing row and column GUIDs.
    if (!m_resultNode || m_resultNode->isMarkedRows() != m_resultMarksRows)
        return QStringList();
    return m_resultNode->getMarkedGUIDs();
}

void MdiModelResultBase::emitMarks(QStringList& marks)
{
    // Only announces the list; storing and drawing it happen in markThisSlot.
    emit markedDataGUIDsChangedSignal(marks, m_resultMarksRows);
}

void MdiModelResultBase::markOneByOne(QPointF pos)
{
    if (!m_markOneByOneAction || !m_markOneByOneAction->isChecked() || !m_plotWidget)
        return;
    // The sets are tried in order and the first that yields a point with a GUID ends the search,
    // so a nearer point in a later set is not considered.
    for (const ShownSet& set : shownSets()) {
        const int n = pointCount(set);
        int index = -1;
        // Cutting both vectors to n keeps the found index within the points that have a GUID.
        if (n == 0 || !PlotSearch::findNearestSampleIndex(m_plotWidget->getPlot(), set.x->head(arma::uword(n)),
                                                          set.y->head(arma::uword(n)), pos.x(), pos.y(), &index))
            continue;
        const QString guid = pointGUID(set, index);
        if (guid.isEmpty())
            continue;
        QStringList marks = currentMarks();
        // A click toggles: a marked point is unmarked, an unmarked one is added at the end.
        if (marks.contains(guid))
            marks.removeOne(guid);
        else
            marks.append(guid);
        emitMarks(marks);
        return;
    }
}

void MdiModelResultBase::markWithRect(QPointF preMousePos, QPointF curMousePos)
{
    if (!m_markRectAction || !m_markRectAction->isChecked())
        return;
    // The two positions may come from a drag in any direction, so the smaller and larger
    // coordinates are sorted out first. From (80, 20) to (30, 60) gives left 30, right 80, top 20
    // and bottom 60.
    const QRectF r(QPointF(std::min(preMousePos.x(), curMousePos.x()), std::min(preMousePos.y(), curMousePos.y())),
                   QPointF(std::max(preMousePos.x(), curMousePos.x()), std::max(preMousePos.y(), curMousePos.y())));
    QStringList marks = currentMarks();
    // The set answers the lookups and the list keeps the marking order; both grow together, so a
    // sample shown in two sets is added once.
    QSet<QString> have(marks.begin(), marks.end());
    for (const ShownSet& set : shownSets()) {
        const int n = pointCount(set);
        for (int i = 0; i < n; ++i) {
            // The rectangle is in pixels and the points are in axis units, so each point is
            // converted before the comparison. Points on the edge count as inside.
            const QPointF p = transformToPixel(QPointF((*set.x)(arma::uword(i)), (*set.y)(arma::uword(i))));
            if (p.x() < r.left() || p.x() > r.right() || p.y() < r.top() || p.y() > r.bottom())
                continue;
            const QString guid = pointGUID(set, i);
            if (!guid.isEmpty() && !have.contains(guid)) {
                have.insert(guid);
                marks.append(guid);
            }
        }
    }
    emitMarks(marks);
}

void MdiModelResultBase::unmarkWithRect(QPointF preMousePos, QPointF curMousePos)
{
    if (!m_unmarkRectAction || !m_unmarkRectAction->isChecked())
        return;
    const QRectF r(QPointF(std::min(preMousePos.x(), curMousePos.x()), std::min(preMousePos.y(), curMousePos.y())),
                   QPointF(std::max(preMousePos.x(), curMousePos.x()), std::max(preMousePos.y(), curMousePos.y())));
    // One point inside is enough: a sample drawn in two sets loses its mark even if its other
    // point lies outside the rectangle.
    QSet<QString> inside;
    for (const ShownSet& set : shownSets()) {
        const int n = pointCount(set);
        for (int i = 0; i < n; ++i) {
            const QPointF p = transformToPixel(QPointF((*set.x)(arma::uword(i)), (*set.y)(arma::uword(i))));
            if (p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom())
                inside.insert(pointGUID(set, i));
        }
    }
    // Filtering the current marks keeps their order and also keeps marks of samples that are not
    // drawn now.
    QStringList marks;
    for (const QString& g : currentMarks())
        if (!inside.contains(g))
            marks.append(g);
    emitMarks(marks);
}

void MdiModelResultBase::reverseMark()
{
    if (m_marking == NoMarking || !m_resultNode)
        return;
    // Every drawn point's GUID once, calibration first; a sample shown in
    // both sets is toggled once.
    QStringList drawn;
    QSet<QString> seen;
    for (const ShownSet& set : shownSets()) {
        const int n = pointCount(set);
        for (int i = 0; i < n; ++i) {
            const QString g = pointGUID(set, i);
            if (!g.isEmpty() && !seen.contains(g)) {
                seen.insert(g);
                drawn.append(g);
            }
        }
    }
    QStringList marks = currentMarks();
    QSet<QString> marked(marks.begin(), marks.end());
    // Marks without a drawn point stay, since the user cannot see them here. With marks A, B, X
    // and drawn points A, B, C the result is X, C.
    QStringList out;
    for (const QString& g : marks)
        if (!seen.contains(g))
            out.append(g);
    for (const QString& g : drawn)
        if (!marked.contains(g))
            out.append(g);
    emitMarks(out);
}

void MdiModelResultBase::markThisSlot(QStringList& guids, bool bIsRowOrCol)
{
    // A list of the other kind is dropped before it can reach the node or the plot.
    if (!m_resultNode || m_marking == NoMarking || bIsRowOrCol != m_resultMarksRows)
        return;
    // Storing only on a difference means that redrawing the marks the node already holds does not
    // write to it.
    if (m_resultNode->getMarkedGUIDs() != guids)
        m_resultNode->setMarkedGUIDs(guids);
    const QSet<QString> wanted(guids.begin(), guids.end());
    QVector<QPointF> points;
    // Each shown point is tested, so one GUID present in two sets gives two marked points. An
    // empty list skips the search, but the call below is still made with no points.
    if (!wanted.isEmpty())
        for (const ShownSet& set : shownSets()) {
            const int n = pointCount(set);
            for (int i = 0; i < n; ++i)
                if (wanted.contains(pointGUID(set, i)))
                    points.append(QPointF((*set.x)(arma::uword(i)), (*set.y)(arma::uword(i))));
        }
    showMarkedPoints(points);
}

void MdiModelResultBase::unmarkAll()
{
    if (m_marking == NoMarking || !m_resultNode)
        return;
    QStringList none;
    emitMarks(none);
}

// Goes straight to markThisSlot and not through emitMarks, so a redraw is not announced as a
// change of marks.
void MdiModelResultBase::refreshMarks()
{
    QStringList marks = currentMarks();
    markThisSlot(marks, m_resultMarksRows);
}
