/*
 * Runs a dialog that pairs a tree of a plot's parts with an editor panel for the selected row.
 * Announced curves pass through addSeriesRow, which registers them in PlotState and gives each
 * GUID one row; when the registry loses a curve, syncSeriesRows takes its row out again. A
 * selected row or a checked legend entry ends in showSelectedWidget, which clears the old
 * highlight, handles and panels before it shows the panel for the new key. The registry,
 * m_seriesLists and m_itemRows refer to the same curves by pointer and have to change in step.
 * Marks, labels, hit tests and drawn objects are handed on to PlotState, ScatterPanels,
 * SeriesHitTest and DrawnObjects.
 */
#include "plot2d/properties/Property.h"

#include "plot2d/properties/DrawnObjects.h"
#include "plot2d/properties/InternalScatterColPropertyWidget.h"

#include "qwtext/TaggedCurve.h"

#include <QAction>
#include <QCloseEvent>
#include <QHideEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QResizeEvent>
#include <QSplitter>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotProperty.h"
#include "plot2d/properties/DotRootPropertyWidget.h"
#include "plot2d/properties/DotRootPropertyWidget2.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/properties/ScatterPanels.h"
#include "plot2d/properties/SeriesHitTest.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SeriesExtractor.h"
#include "plot2d/properties/StandardItem.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/GuidTag.h"
#include "qwtext/PlotCurve.h"

using KVB::Interfaces::NodeMatrixSubSetPlot;

namespace {

// The kinds that have a curve list in m_seriesLists. Bars are not among them: they are parts of
// one chart and are kept in m_barItems and m_barMap.
const int kSeriesKinds[4] = {PlotState::KindLine, PlotState::KindDot, PlotState::KindArea, PlotState::KindStick};

} // namespace

// The key under Qt::UserRole is what selection works with; the text is for display only and may be
// translated. The caller owns the row until it is appended to the model.
StandardItem* Property::keyedRow(const QString& text, const QString& key, const QIcon& icon)
{
    auto* row = icon.isNull() ? new StandardItem(text) : new StandardItem(icon, text);
    row->setData(key, Qt::UserRole);
    return row;
}

// Delegates to the other constructor with a new PlotState. That constructor builds the whole
// dialog, first Canvas panel included, while m_spectrogram is still null.
Property::Property(NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
                   QwtPlotGrid* grid, QwtPlotSpectrogram* spectrogram, QWidget* parent)
    : Property(new PlotState(node, plot, picker), picker, canvas, grid, parent)
{
    // Ownership is taken only here, so a state handed in by a caller leaves m_ownState empty and
    // is not deleted with the dialog.
    m_ownState.reset(m_state);
    m_spectrogram = spectrogram;
}

// The reference members are bound to fields of the state, so writing to them changes the state
// itself, and they are valid only as long as the state lives.
Property::Property(PlotState* state, PlotPicker* picker, QwtPlotCanvas* canvas, QwtPlotGrid* grid, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_markSymbols(state->m_markSymbols),
      m_markKindCombo(state->m_markKindCombo),
      m_markOneByOneAction(state->m_markOneByOneAction),
      m_symbolCurves(state->m_symbolCurves),
      m_labels(state->m_labels),
      m_pointCurve(state->m_pointCurve),
      m_pointPosition(state->m_pointPosition),
      m_series(state->m_series),
      m_barChart(state->m_barChart),
      m_hasSpectrogram(state->m_hasSpectrogram),
      m_picker(picker),
      m_canvas(canvas),
      m_grid(grid)
{
    // The order matters: ScatterPanels is given the container, DrawnObjects is given the tree, and
    // buildLayout puts both widgets into the splitter, so each has to exist before it is passed
    // on.
    m_container = new QWidget(this);
    m_panels = new ScatterPanels(m_state, this, m_container);
    m_tree = new PropertyTreeView(this);
    m_objects.reset(new DrawnObjects(this, m_picker, m_tree));
    m_hitTest.reset(new SeriesHitTest(this, m_picker));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    buildLayout();
    resize(600, 460);
    setWindowIcon(QIcon(QStringLiteral(":/res/PlotProperty.png")));
    setWindowTitle(tr("Properties"));
    setUpdatesEnabled(true);
    connectSignals();
    // Without a plot node there is no storage to bring objects or marks back from, and the dialog
    // starts with none.
    if (node()) {
        restoreLineObjects();
        restoreTextObjects();
        restoreMarks();
    }
    setSizeGripEnabled(true);
    // The canvas panel is what a fresh dialog shows, with no row current.
    if (buildPanel(QStringLiteral("Canvas")) && m_canvasWidget)
        m_canvasWidget->show();
}

Property::~Property()
{
    // The drawn objects and marks stay with the plot node.
    savedObjPropertySlot();
    // The curves are touched only while there is a plot, because a QwtPlot by default deletes the
    // items still attached to it when it goes. Detaching first takes them off the plot's item list
    // before they are deleted.
    if (plot()) {
        for (QwtPlotCurve* c : {m_highlightCurve, m_handleCurve})
            if (c) {
                c->detach();
                delete c;
            }
    }
    m_highlightCurve = nullptr;
    m_handleCurve = nullptr;
    // The tree and the panels are deleted here rather than left to the QObject parent, which would
    // delete them only after the dialog's own members, m_objects among them, are gone. The null
    // pointers make later calls such as fitPanels return early.
    delete m_tree;
    m_tree = nullptr;
    delete m_container;
    m_container = nullptr;
}

NodeMatrixSubSetPlot* Property::node() const
{
    return m_state->node();
}

// False without a node, so a plot that has none is treated as a data plot.
bool Property::isResult() const
{
    return node() && node()->isResultPlot();
}

void Property::replot()
{
    if (QwtPlot* p = plot())
        p->replot();
}

// Needs m_tree and m_container to exist. Adding them to the splitter makes it their parent.
void Property::buildLayout()
{
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout(m_container);
    grid->setContentsMargins(6, 0, 6, 0);
    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_container);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setSizes({180, 400});
    // With factors 0 and 1 the extra width of a larger dialog goes to the panel area, and the tree
    // keeps its width.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter);
    m_container->setMinimumWidth(150);
    m_container->setMinimumHeight(150);
    // Moving the splitter resizes the panel area without a resize event for the dialog, so the
    // panels have to be fitted from this signal too.
    connect(m_splitter, &QSplitter::splitterMoved, this, &Property::doWhenSplitterMoved);
}

void Property::connectSignals()
{
    if (m_picker) {
        connect(m_picker, &PlotPicker::objectDeleteSignal, this, &Property::deleteObjItemSlot);
        connect(m_picker, &PlotPicker::objectAddedSignal, this, &Property::addObjItemSlot);
    }
    connect(m_tree, &PropertyTreeView::selectedIndex, this, &Property::showSelectedWidget);
    connect(m_tree, &PropertyTreeView::deleteKeyPressSignal, this, &Property::deleteObjectViaItem);
    connect(m_tree, &PropertyTreeView::mousePressSignal, this, &Property::deletePreMark);
    if (m_picker) {
        connect(m_picker, &PlotPicker::currentSelectedSignal, this, &Property::currentSelectedSlot);
        // The press marks one by one and then selects; the state is reached
        // through the dialog so that the marking comes first.
        disconnect(m_picker, &PlotPicker::mousePressSignal, m_state, &PlotState::dataSelected);
        // dataSelected calls the state's handler itself. If the state's own connection stayed, one
        // press would reach it twice.
        connect(m_picker, &PlotPicker::mousePressSignal, this, &Property::dataSelected);
    }
    // The rectangle marking gestures reach the state from the picker's
    // overlay directly.
    connect(m_state, &PlotState::itemKeyRemoved, this, &Property::syncSeriesRows);
    if (NodeMatrixSubSetPlot* n = node()) {
        connect(n, &NodeMatrixSubSetPlot::savedObjPropertySignal, this, &Property::savedObjPropertySlot);
        // A node on its way out takes nothing more.
        connect(n, &KVB::Interfaces::NodeBase::aboutToBeDeleted, this, [this] { m_nodeGoing = true; });
        // Covers a node destroyed without the earlier signal. Once the flag is set,
        // savedObjPropertySlot writes nothing more, not even from the destructor.
        connect(n, &QObject::destroyed, this, [this] { m_nodeGoing = true; });
    }
}

// ---------------------------------------------------------------- series rows

const QList<QwtPlotCurve*>& Property::seriesList(int kind) const
{
    // A shared empty list lets the method return a reference for an unknown kind without inserting
    // an entry for it into the map.
    static const QList<QwtPlotCurve*> none;
    const auto it = m_seriesLists.constFind(kind);
    return it == m_seriesLists.constEnd() ? none : it.value();
}

// Looks in the state's registry, not in m_seriesLists, so it also finds a curve that has no tree
// row. An unknown kind or GUID, or an item that is not a curve, gives null.
QwtPlotCurve* Property::seriesCurve(int kind, const QString& guid) const
{
    const auto it = m_series.constFind(kind);
    if (it == m_series.constEnd())
        return nullptr;
    return dynamic_cast<QwtPlotCurve*>(it->value(guid, nullptr));
}

// The row's key is the untranslated word, which showSelectedWidget compares with, while its text
// is translated. The pointer to the row is kept in the tree, so whoever removes a group row must
// also set that pointer to null, or the next call would return a deleted row.
StandardItem* Property::groupRow(int kind)
{
    StandardItem** root = nullptr;
    const char* word = nullptr;
    switch (kind) {
    case PlotState::KindLine: root = &m_tree->m_lineRoot; word = QT_TR_NOOP("Line"); break;
    case PlotState::KindDot: root = &m_tree->m_dotRoot; word = QT_TR_NOOP("Dot"); break;
    case PlotState::KindArea: root = &m_tree->m_areaRoot; word = QT_TR_NOOP("Area"); break;
    case PlotState::KindStick: root = &m_tree->m_stickRoot; word = QT_TR_NOOP("Stick"); break;
    // Any value outside the four curve kinds ends here, which is why addBarSlot passes -1.
    default: root = &m_tree->m_barRoot; word = QT_TR_NOOP("Bar"); break;
    }
    if (!*root) {
        *root = keyedRow(tr(word), QString::fromLatin1(word));
        m_tree->m_model->invisibleRootItem()->appendRow(*root);
    }
    return *root;
}

// The group row is made first, then the curve is registered, and only then is its GUID looked up
// among the listed rows. A second curve with a listed GUID is therefore registered but gets no
// entry in m_seriesLists or m_itemRows.
void Property::addSeriesRow(int kind, QwtPlotCurve* curve)
{
    if (!curve)
        return;
    StandardItem* group = groupRow(kind);
    // Area and stick curves get their legend size even when their GUID is already listed; line and
    // dot curves get theirs below, only when a new row is made.
    if (kind == PlotState::KindArea || kind == PlotState::KindStick)
        curve->setLegendIconSize(QSize(22, 4));
    // The registry keeps every curve drawn (it deletes them); the tree lists
    // a GUID once.
    m_state->addSeries(kind, curve);
    const QString guid = QwtExt::getGUID(curve);
    // Compares with the key stored in the row, not with the GUID the listed curve carries now.
    for (QwtPlotCurve* c : seriesList(kind))
        if (m_itemRows.contains(c) && m_itemRows.value(c)->data(Qt::UserRole).toString() == guid)
            return;
    if (kind == PlotState::KindLine)
        curve->setLegendIconSize(QSize(22, 4));
    else if (kind == PlotState::KindDot)
        curve->setLegendIconSize(QSize(8, 8));
    // The list entry and the m_itemRows entry belong together: syncSeriesRows walks the list and
    // uses the map to find the row to remove.
    m_seriesLists[kind].append(curve);
    StandardItem* row = keyedRow(curve->title().text(), guid);
    group->appendRow(row);
    m_itemRows.insert(curve, row);
}

void Property::addLineSlot(QwtPlotCurve* curve)
{
    addSeriesRow(PlotState::KindLine, curve);
}

void Property::addAreaSlot(QwtPlotCurve* curve)
{
    addSeriesRow(PlotState::KindArea, curve);
}

void Property::addDotSlot(QwtPlotCurve* curve)
{
    addSeriesRow(PlotState::KindDot, curve);
}

void Property::addStickSlot(QwtPlotCurve* curve)
{
    addSeriesRow(PlotState::KindStick, curve);
}

// Makes one row per bar, keyed by its index. With count 3 and two titles the rows show the first
// title, the second title and "2", under the keys "0", "1" and "2". With a null chart only the
// group row is made, and the state is still told.
void Property::addBarSlot(int count, QwtPlotMultiBarChart* chart)
{
    StandardItem* group = groupRow(-1);
    m_state->addBarSlot(count, chart);
    if (!chart)
        return;
    chart->setLegendIconSize(QSize(22, 4));
    const QList<QwtText> titles = chart->barTitles();
    for (int i = 0; i < count; ++i) {
        const QString key = QString::number(i);
        StandardItem* row = keyedRow(i < titles.size() ? titles.at(i).text() : key, key);
        group->appendRow(row);
        m_barItems.append(row);
        m_barMap.insert(key, i);
    }
}

// clearSeriesItems does not remove this row, so a redraw can find it already there.
void Property::addSpectrogramSlot()
{
    m_state->addSpectrogramSlot();
    // A redrawn image plot keeps its one row.
    if (m_tree->m_spectrogramItem)
        return;
    m_tree->m_spectrogramItem = keyedRow(tr("Spectrogram"), QStringLiteral("Spectrogram"));
    m_tree->m_model->invisibleRootItem()->appendRow(m_tree->m_spectrogramItem);
}

// Removes a row with everything under it and deletes the items. Null, or a row that is not in this
// tree's model, is ignored, so callers may pass the result of a failed lookup.
void Property::removeRow(QStandardItem* row)
{
    if (!row || row->model() != m_tree->m_model)
        return;
    // Rows under it (the class curves of a symbol curve) go with it.
    QList<QStandardItem*> doomed{row};
    // The list grows while it is walked, so rows at any depth are collected. A symbol curve row
    // with three class rows gives four entries.
    for (int i = 0; i < doomed.size(); ++i)
        for (int r = 0; r < doomed.at(i)->rowCount(); ++r)
            doomed << doomed.at(i)->child(r);
    // Only the map entries of the rows below are erased here; the entry of the row itself is the
    // caller's to remove. This has to happen before the rows are deleted, or the map would keep
    // pointers to deleted rows.
    for (auto it = m_itemRows.begin(); it != m_itemRows.end();)
        it = doomed.contains(it.value()) && it.value() != row ? m_itemRows.erase(it) : std::next(it);
    // A top-level row has no parent item and hangs on the invisible root instead.
    QStandardItem* parent = row->parent() ? row->parent() : m_tree->m_model->invisibleRootItem();
    parent->removeRow(row->row());
}

// Compares the listed curves with the registry by address only and does not dereference them,
// because a curve that left the registry may already be deleted.
void Property::syncSeriesRows()
{
    for (int kind : kSeriesKinds) {
        QList<QwtPlotCurve*>& list = m_seriesLists[kind];
        const QMap<QString, QwtPlotItem*> registered = m_series.value(kind);
        // Walks backwards so that removeAt does not shift the entries still to be visited.
        for (int i = list.size() - 1; i >= 0; --i) {
            QwtPlotCurve* c = list.at(i);
            bool still = false;
            for (QwtPlotItem* item : registered)
                still = still || item == c;
            if (still)
                continue;
            // The highlight does not record which series it covers, so it goes whenever a series
            // that has a row is dropped.
            if (m_highlightCurve && m_itemRows.contains(c))
                removeHighlight();
            // take gives null when the row already went with its symbol curve's row, and removeRow
            // then does nothing.
            removeRow(m_itemRows.take(c));
            list.removeAt(i);
        }
    }
    // The line and scatter groups go with their last series.
    if (seriesList(PlotState::KindLine).isEmpty() && m_tree->m_lineRoot) {
        // The area and stick groups are not removed here even when empty; clearSeriesItems removes
        // them.
        removeRow(m_tree->m_lineRoot);
        m_tree->m_lineRoot = nullptr;
    }
    if (seriesList(PlotState::KindDot).isEmpty() && m_tree->m_dotRoot) {
        removeRow(m_tree->m_dotRoot);
        m_tree->m_dotRoot = nullptr;
    }
}

// The highlight goes first, then the state clears its items, then the rows follow. After the
// state's call the curve pointers serve only as map keys.
void Property::clearSeriesItems()
{
    removeHighlight();
    m_state->clearSeriesItems();
    for (int kind : kSeriesKinds) {
        for (QwtPlotCurve* c : seriesList(kind))
            m_itemRows.remove(c);
        m_seriesLists[kind].clear();
    }
    for (StandardItem** root : {&m_tree->m_lineRoot, &m_tree->m_areaRoot, &m_tree->m_dotRoot,
                                &m_tree->m_stickRoot, &m_tree->m_barRoot}) {
        // Groups that were not made are null, which removeRow accepts. Clearing the pointer makes
        // groupRow build a new row for the next series.
        removeRow(*root);
        *root = nullptr;
    }
    // The bar rows were deleted together with their group, so these pointers must not be kept.
    m_barItems.clear();
    m_barMap.clear();
}

void Property::removeSeriesItem(QwtPlotItem* item, int kind)
{
    m_state->removeSeriesItem(item, kind);
    syncSeriesRows();
}

void Property::removeSymbolCurveItems(SymbolCurve* curve)
{
    m_state->removeSymbolCurveItems(curve);
    syncSeriesRows();
}

void Property::addSymbolCurveItems(SymbolCurve* curve, bool on, bool)
{
    if (!curve)
        return;
    // The state goes first in both directions: syncSeriesRows judges by the registry, so the rows
    // can only follow after the state has changed it.
    m_state->addSymbolCurveItems(curve, on);
    if (!on) {
        syncSeriesRows();
        return;
    }
    // The class rows hang under the row of the symbol curve's own curve. If that curve has no row,
    // the class curves are not listed.
    QStandardItem* parent = m_itemRows.value(curve->curve(), nullptr);
    if (!parent)
        return;
    // One row per class, named by its value (ascending, "NaN" last).
    const QStringList classes = PlotState::classTexts(curve->classes());
    const QVector<QwtPlotCurve*> classCurves = curve->classCurves();
    for (int i = 0; i < classCurves.size(); ++i) {
        QwtPlotCurve* c = classCurves.at(i);
        // Skips class curves that already have a row, so switching on twice does not list them
        // twice.
        if (!c || m_itemRows.contains(c))
            continue;
        // Class curves are listed as dots, so syncSeriesRows handles them like any other scatter
        // series. Where there are fewer class texts than curves, the curve's title names the row.
        m_seriesLists[PlotState::KindDot].append(c);
        StandardItem* row = keyedRow(classes.value(i, c->title().text()), QwtExt::getGUID(c));
        parent->appendRow(row);
        m_itemRows.insert(c, row);
    }
}

// ---------------------------------------------------------------- panel switching

QVector<QString> Property::groupTitles() const
{
    QVector<QString> titles;
    NodeMatrixSubSetPlot* n = node();
    KVB::Interfaces::NodeMatrix* matrix = n ? n->getParentMatrix() : nullptr;
    if (!matrix)
        return titles;
    // Type 0 takes the row titles and type 1 the column titles; with any other type the list stays
    // empty. The name titles come first.
    if (n->getPlotRowColType() == 0)
        titles << matrix->getRowNamesTitles() << matrix->getY_Title();
    else if (n->getPlotRowColType() == 1)
        titles << matrix->getColNamesTitles() << matrix->getX_Title();
    return titles;
}

// Tests isHidden() rather than isVisible(): a panel that is shown inside a closed dialog is not
// visible, but it is still the current one.
QWidget* Property::currentPanel() const
{
    for (const QPointer<QWidget>* p :
         {&m_legendWidget, &m_lineWidget, &m_areaWidget, &m_dotWidget, &m_stickWidget, &m_canvasWidget,
          &m_axisXWidget, &m_axisYWidget, &m_lineObjWidget, &m_textObjWidget, &m_barWidget, &m_spectrogramWidget,
          &m_tittleWidget, &m_areaRootWidget, &m_lineRootWidget, &m_barRootWidget, &m_stickRootWidget})
        if (*p && !(*p)->isHidden())
            return p->data();
    for (QWidget* root : {static_cast<QWidget*>(dotRootWidget()), static_cast<QWidget*>(dotRootWidget2())})
        if (root && !root->isHidden())
            return root;
    QWidget* scatterCol = m_panels->currentScatterColPanel();
    if (scatterCol && !scatterCol->isHidden())
        return scatterCol;
    return m_labelPanel && !m_labelPanel->isHidden() ? m_labelPanel : nullptr;
}

// Panels held in the dialog's own pointers are deleted and built again on the next selection. The
// scatter group panels, the label panel and the per-sample panels are only hidden, and
// showSelectedWidget shows the same widgets again.
void Property::deletePanels()
{
    for (QPointer<QWidget>* p :
         {&m_canvasWidget, &m_legendWidget, &m_axisXWidget, &m_axisYWidget, &m_tittleWidget, &m_lineWidget,
          &m_areaWidget, &m_dotWidget, &m_stickWidget, &m_lineObjWidget, &m_textObjWidget, &m_barWidget,
          &m_spectrogramWidget, &m_lineRootWidget, &m_areaRootWidget, &m_barRootWidget, &m_stickRootWidget}) {
        // Deleting a null pointer does nothing, so panels that were not built need no test.
        delete p->data();
        *p = nullptr;
    }
    for (QWidget* kept : {static_cast<QWidget*>(dotRootWidget()), static_cast<QWidget*>(dotRootWidget2()), m_labelPanel})
        if (kept)
            kept->hide();
    for (QWidget* kept : qAsConst(m_state->m_scatterColPanels))
        if (kept)
            kept->hide();
}

void Property::removeHighlight()
{
    if (!m_highlightCurve)
        return;
    m_highlightCurve->detach();
    delete m_highlightCurve;
    m_highlightCurve = nullptr;
    replot();
}

// Works only with a QwtLegend. Curves without a legend entry are skipped because the cast gives
// null. QwtLegendLabel::setChecked blocks the label's signals, so this does not come back through
// slot_legendChecked.
void Property::uncheckLegendItems()
{
    QwtPlot* p = plot();
    auto* legend = p ? qobject_cast<QwtLegend*>(p->legend()) : nullptr;
    if (!legend)
        return;
    for (QwtPlotItem* item : p->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (auto* label = qobject_cast<QwtLegendLabel*>(legend->legendWidget(p->itemToInfo(item))))
            label->setChecked(false);
}

// Leaves at most one curve entry checked. A null target, or one that is not a curve, unchecks them
// all.
void Property::checkLegendOf(QwtPlotItem* target)
{
    QwtPlot* p = plot();
    auto* legend = p ? qobject_cast<QwtLegend*>(p->legend()) : nullptr;
    if (!legend)
        return;
    for (QwtPlotItem* item : p->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (auto* label = qobject_cast<QwtLegendLabel*>(legend->legendWidget(p->itemToInfo(item))))
            label->setChecked(item == target);
}

// Draws the squares as a separate curve with copied points, so they do not follow later changes of
// the series' data.
void Property::highlightSeries(QwtPlotCurve* curve, bool everyStep)
{
    QwtPlot* p = plot();
    if (!curve || !p)
        return;
    removeHighlight();
    // The squares are 3 pixels larger than the symbol in each direction so that they frame it: an
    // 8 by 8 symbol gets 11 by 11. A curve without a symbol gets 7 by 7.
    const QSize size = curve->symbol() ? curve->symbol()->size() + QSize(3, 3) : QSize(7, 7);
    auto* h = new TaggedCurve();
    h->setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::blue, Qt::NoBrush), QPen(Qt::black), size));
    h->setStyle(QwtPlotCurve::Dots);
    // Set before attaching, so that the highlight gets no legend entry of its own.
    h->setItemAttribute(QwtPlotItem::Legend, false);
    const int n = int(curve->dataSize());
    int step = 1;
    // Thins out long lines: 9 points are all marked, 50 points give step 2 and 25 squares, and
    // 1000 points give step 20 and 50 squares. From 100 points on the division gives at least 2,
    // so the step cannot become 0 and the loop below ends.
    if (everyStep)
        step = n < 10 ? 1 : n < 100 ? 2 : n / 50;
    QVector<QPointF> points;
    for (int i = 0; i < n; i += step)
        points << curve->sample(size_t(i));
    h->setSamples(points);
    h->attach(p);
    m_highlightCurve = h;
    replot();
    checkLegendOf(curve);
}

// Clears whatever the previous selection left before it looks at the key, so an unknown or empty
// key ends with no panel and no highlight. The fixed and group keys are tested first, then bars
// and the spectrogram, then series GUIDs, and drawn objects last.
void Property::showSelectedWidget(const QString& key)
{
    if (m_handleCurve) {
        m_handleCurve->detach();
        delete m_handleCurve;
        m_handleCurve = nullptr;
        replot();
    }
    removeHighlight();
    uncheckLegendItems();
    deletePanels();
    // No current row: no panel.
    if (key.isEmpty())
        return;

    static const QStringList fixed = {"Canvas", "Legend", "axisX", "axisY", "Tittle"};
    NodeMatrixSubSetPlot* n = node();
    const bool result = isResult();
    if (fixed.contains(key)) {
        buildPanel(key);
    } else if (key == QLatin1String("Line")) {
        // The line group panel needs at least two lines on a data plot that is not a second plot;
        // with a single line, selecting the group shows no panel.
        if (!result && !(n && n->isSecondPlot()) && m_series.value(PlotState::KindLine).size() >= 2)
            buildPanel(key);
        else if (result && m_labelPanel)
            m_labelPanel->show();     // the point labels of a prediction drawn as lines
    } else if (key == QLatin1String("Area") || key == QLatin1String("Stick") || key == QLatin1String("Bar")) {
        if (!result)
            buildPanel(key);
    } else if (key == QLatin1String("Dot")) {
        // The scatter group panels are the plot state's; they are kept and
        // only shown again.
        QWidget* root = dotRootWidget();
        QWidget* shown = nullptr;
        // A data plot shows the scatter group panel. A result plot tries its label panel first,
        // then the group panel if it has a result matrix, then the second group panel for a
        // biplot. In the last branch m_labelPanel is null, so nothing is shown.
        if (!result)
            shown = root;
        else if (m_labelPanel)
            shown = m_labelPanel;     // a prediction window's two-set label panel
        else if (n && n->getResultMatrix())
            shown = root;
        else if (qobject_cast<KVB::Interfaces::NodeModelBiplotBase*>(n))
            shown = dotRootWidget2();
        else
            shown = m_labelPanel;
        if (shown)
            shown->show();
    } else if (m_barMap.contains(key) || key == QLatin1String("Spectrogram")) {
        buildPanel(key);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindStick, key)) {
        buildPanel(key);
        highlightSeries(c, false);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindLine, key)) {
        buildPanel(key);
        // Only lines are thinned out; for the other kinds each point gets a square.
        highlightSeries(c, true);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindArea, key)) {
        buildPanel(key);
        highlightSeries(c, false);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindDot, key)) {
        showDotPropertyWidget(key);
        highlightSeries(c, false);
    } else if (drawnObject(key)) {
        showObjectPanel(key);
    }
    // The panel may be new or may have been hidden while the panel area changed size, so it is
    // fitted after it is chosen.
    fitPanels();
}

void Property::symbolSizeChangeSlot(int size)
{
    if (!m_highlightCurve || !m_highlightCurve->symbol())
        return;
    // Built completely before setSymbol is called, because the curve deletes its old symbol there.
    // The margin of 3 matches highlightSeries, so a symbol size of 10 gives squares of 13.
    auto* symbol = new QwtSymbol(m_highlightCurve->symbol()->style(), m_highlightCurve->symbol()->brush(),
                                 m_highlightCurve->symbol()->pen(), QSize(size + 3, size + 3));
    m_highlightCurve->setSymbol(symbol);
    replot();
}

// Items without a row, such as a second curve with an already listed GUID, leave the current row
// unchanged.
void Property::currentSelectedSlot(QwtPlotItem* item)
{
    if (QStandardItem* row = m_itemRows.value(item, nullptr))
        m_tree->setCurrentIndex(row->index());
}

// Unchecking a legend entry only takes the squares away; the panel and the current row stay.
void Property::slot_legendChecked(const QVariant& itemInfo, bool on, int)
{
    if (!on) {
        removeHighlight();
        return;
    }
    QwtPlot* p = plot();
    if (!p)
        return;
    QwtPlotItem* item = p->infoToItem(itemInfo);
    slot_selectedThisItem(item);
    // Done last, because showSelectedWidget unchecks the curve entries and checks one again only
    // when it highlights a series.
    checkLegendOf(item);
}

void Property::slot_selectedThisItem(QwtPlotItem* item)
{
    auto* curve = dynamic_cast<QwtPlotCurve*>(item);
    if (!curve)
        return;
    currentSelectedSlot(item);
    // Called directly and not left to the change of the current row, so the panel can also open
    // for a curve that has no row.
    showSelectedWidget(QwtExt::getGUID(curve));
}

// ---------------------------------------------------------------- click selection
// (SeriesHitTest finds the series)

bool Property::isNearPoint(const QwtPlotCurve* curve, double x, double y) const { return m_hitTest->isNearPoint(curve, x, y); }
bool Property::isNearStick(const QwtPlotCurve* curve, double x, double y) const { return m_hitTest->isNearStick(curve, x, y); }
bool Property::isNearArea(const QwtPlotCurve* curve, double x, double y) const { return m_hitTest->isNearArea(curve, x, y); }
bool Property::selectLineAt(double x, double y) { return m_hitTest->selectLineAt(x, y); }
bool Property::selectStickAt(double x, double y) { return m_hitTest->selectStickAt(x, y); }
bool Property::selectScatterAt(double x, double y) { return m_hitTest->selectScatterAt(x, y); }
bool Property::selectAreaAt(double x, double y) { return m_hitTest->selectAreaAt(x, y); }

// The state gets each press, whatever the mode, so marking does not depend on selection being on.
// The old highlight is also gone before the mode is tested, so a press that selects nothing still
// clears it.
void Property::dataSelected(QPointF point)
{
    m_state->dataSelected(point);
    removeHighlight();
    uncheckLegendItems();
    if (!m_picker)
        return;
    QAction* select = m_picker->ribbonSelectAction();
    // Either the picker's own select mode or the checked ribbon action is enough; the action may
    // be null.
    if (!m_picker->isSelectMode() && !(select && select->isChecked()))
        return;
    if (m_picker->pressOnObject())
        return;     // the drawn object keeps the press
    // The four searches run one after the other, and their results are not used to stop early.
    selectLineAt(point.x(), point.y());
    selectStickAt(point.x(), point.y());
    selectScatterAt(point.x(), point.y());
    selectAreaAt(point.x(), point.y());
}

// ---------------------------------------------------------------- sizes and closing

// Every panel fills the panel area: a panel built before the dialog was
// laid out would otherwise keep the area's first, tiny size.
void Property::fitPanels()
{
    if (!m_container)
        return;
    const QSize size = m_container->size();
    // Direct children only: the controls inside a panel belong to that panel's layout. Hidden
    // panels are resized too, so they have the right size when they are shown again.
    for (QWidget* panel : m_container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        panel->resize(size);
}

void Property::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitPanels();
}

void Property::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPanels();
}

void Property::doWhenSplitterMoved()
{
    fitPanels();
}

void Property::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

// A spontaneous hide comes from the window system, for example when the window is minimised, and
// leaves the handles and the highlight in place.
void Property::hideEvent(QHideEvent* event)
{
    // However the dialog goes (its close button, Escape), the handles of the
    // drawn object and the squares over the selected series go with it; the
    // panels and the tree stay for the next time it is shown.
    if (!event->spontaneous() && plot()) {
        if (m_handleCurve) {
            m_handleCurve->detach();
            delete m_handleCurve;
            m_handleCurve = nullptr;
        }
        removeHighlight();
        uncheckLegendItems();
        replot();
    }
    QDialog::hideEvent(event);
}

// ---------------------------------------------------------------- forwarding

void Property::colScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(node()).columnLabels(labels, n);
}

void Property::rowScatterLabels(QStringList& labels, int n) const
{
    SeriesExtractor(node()).rowLabels(labels, n);
}

QwtPlot* Property::plot() const
{
    return m_state->plot();
}

void Property::markThis(QStringList& guids, bool isRow)
{
    m_state->markThis(guids, isRow);
}

void Property::removeAllMarks()
{
    m_state->removeAllMarks();
}

QwtSymbol* Property::newMarkSymbol()
{
    return PlotState::newMarkSymbol();
}

// The curve is tagged with the class GUID even if the node holds no style under it; it then keeps
// the look it has. An index outside the class GUIDs leaves the curve untouched.
void Property::applyDotPropertyToCurve(SymbolCurve* symbolCurve, QwtPlotCurve* curve, int index)
{
    if (!symbolCurve || !curve || index < 0 || index >= symbolCurve->classGuids().size())
        return;
    const QString guid = symbolCurve->classGuids().at(index);
    QwtExt::setGUID(curve, guid);
    NodeMatrixSubSetPlot* n = node();
    if (auto* style = n ? n->findProperty<KVB::Interfaces::DotProperty>(guid) : nullptr)
        QwtPlotEx::applyDotProperty(style, curve);
}

QPointF Property::plotToCanvas(const QPointF& p) const
{
    return m_state->plotToCanvas(p);
}

// Uses the bottom and left axes. With a linear bottom axis from 0 to 10 over 500 pixels, x = 250
// gives 5. Without a plot the point comes back unconverted.
QPointF Property::canvasToPlot(const QPointF& p) const
{
    QwtPlot* pl = plot();
    if (!pl)
        return p;
    return QPointF(pl->canvasMap(QwtPlot::xBottom).invTransform(p.x()),
                   pl->canvasMap(QwtPlot::yLeft).invTransform(p.y()));
}

void Property::markWithRect(QPointF from, QPointF to)
{
    m_state->markWithRect(from, to);
}

void Property::unmarkWithRect(QPointF from, QPointF to)
{
    m_state->unmarkWithRect(from, to);
}

void Property::reverseMarkSlot()
{
    m_state->reverseMarkSlot();
}

// ---------------------------------------------------------------- drawn objects
// (forwarders to DrawnObjects)

const QMap<QString, PlotCurve*>& Property::drawnObjects(int style) const { return m_objects->objects(style); }
PlotCurve* Property::drawnObject(const QString& key, int* style) const { return m_objects->find(key, style); }
void Property::addObjItemSlot(PlotCurve* object) { m_objects->add(object); }
void Property::deleteObjItemSlot(PlotCurve* object) { m_objects->remove(object); }
void Property::deleteObjectViaItem(const QString& key) { m_objects->deleteViaItem(key); }
void Property::showObjectPanel(const QString& key) { m_objects->showPanel(key); }
void Property::showObjectHandles(const QVector<QPointF>& points, int style, const PlotCurve* text) { m_objects->showHandles(points, style, text); }
void Property::saveMarks() { m_objects->saveMarks(); }
void Property::restoreMarks() { m_objects->restoreMarks(); }
void Property::restoreLineObjects() { m_objects->restoreLineObjects(); }
void Property::restoreTextObjects() { m_objects->restoreTextObjects(); }

// Runs on a mouse press in the tree and does nothing unless the picker has a handle curve at that
// moment.
void Property::deletePreMark()
{
    if (m_picker && m_picker->handleCurve())
        m_picker->renewHandles();
}

// Called both on the node's request and from the destructor, where it has to run before the tree
// is deleted because DrawnObjects was given that tree.
void Property::savedObjPropertySlot()
{
    NodeMatrixSubSetPlot* n = node();
    if (!n || m_nodeGoing)
        return;
    m_objects->save(n);
}

// ---------------------------------------------------------------- scatter labels and panels
// (forwarders to the scatter panels and the plot's state)

void Property::createDotRootWidget() { m_panels->createDotRootWidget(); }

void Property::showDotPropertyWidget(QString key, QWidget*)
{
    // The per-sample panels of result plots are kept and only shown again.
    if (m_panels->showScatterColPanel(key))
        return;
    buildPanel(key);
}

void Property::addSymbolCurveItems(SymbolCurve* curve, bool on) { addSymbolCurveItems(curve, on, false); }
void Property::resultScatterLabels(const QwtPlotCurve* curve, QStringList& labels, int n) const { m_state->resultScatterLabels(curve, labels, n); }
void Property::updateScatterLabels(QwtPlotCurve* curve) { m_panels->updateScatterLabels(curve); }
void Property::createResultLabels(QwtPlotCurve* curve) { m_panels->createResultLabels(curve); }
void Property::createSymbolCurveLabels(SymbolCurve* curve) { m_panels->createSymbolCurveLabels(curve); }
void Property::createBiplotLabels(QwtPlotCurve* curve, bool ofSymbolCurve, SymbolCurve* symbolCurve) { m_panels->createBiplotLabels(curve, ofSymbolCurve, symbolCurve); }
// m_labels refers to the state's own map, so what the state changes there is seen through the
// dialog without any copying.
void Property::deleteAllLabels() { m_state->deleteAllLabels(); }
void Property::setLabelsHidden(bool hide, QwtPlotCurve* curve) { m_state->setLabelsHidden(hide, curve); }
DotRootPropertyWidget* Property::dotRootWidget() const { return m_panels->dotRootWidget(); }
DotRootPropertyWidget2* Property::dotRootWidget2() const { return m_panels->dotRootWidget2(); }
// Any non-zero check state switches antialiasing on, so Qt::PartiallyChecked (1) counts the same
// as Qt::Checked (2).
void Property::renderAntialiasedSlot(int state) { m_state->setAntialiased(state != 0); }
// This slot and those after it hold no logic of their own; each calls the ScatterPanels method of
// the same name, so a change in label behaviour belongs there.
void Property::scatterLabelChangedCheckBox() { m_panels->scatterLabelChangedCheckBox(); }
void Property::scatterLabelChangedComboBox() { m_panels->scatterLabelChangedComboBox(); }
void Property::scatterLabelChangedInteriorColCheckBox() { m_panels->scatterLabelChangedInteriorColCheckBox(); }
void Property::scatterLabelChangedInteriorColComboBox() { m_panels->scatterLabelChangedInteriorColComboBox(); }
void Property::scatterLabelChangedAlgorithmCheckBox() { m_panels->scatterLabelChangedAlgorithmCheckBox(); }
void Property::scatterLabelChangedAlgorithmComboBox() { m_panels->scatterLabelChangedAlgorithmComboBox(); }
void Property::scatterLabelChangedAlgorithmInteriorColCheckBox() { m_panels->scatterLabelChangedAlgorithmInteriorColCheckBox(); }
void Property::scatterLabelChangedAlgorithmInteriorColComboBox() { m_panels->scatterLabelChangedAlgorithmInteriorColComboBox(); }
void Property::scatterLabelChangedAlgorithmCheckBox2() { m_panels->scatterLabelChangedAlgorithmCheckBox2(); }
void Property::scatterLabelChangedAlgorithmComboBox2() { m_panels->scatterLabelChangedAlgorithmComboBox2(); }
