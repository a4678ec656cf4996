/*
 * Runs the window of one plot node, in which a plot widget and a table share the layout and only
 * one of them is shown at a time. Marks travel between the two as GUID lists, to the table in
 * showSelectedMatrixSlot and back in showGraphicsSlot. The ribbon actions form exclusive modes
 * (zoom, pan, draw, mark), each set up by enabling the zoomer or the picker and clearing the other
 * buttons. The combo choices go back to the node before the groups are removed. A result window
 * first calls createResultPlotAndTable, which replaces plot and table, and then fills the new
 * models through setTableData.
 */
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/PlotRibbonGroups.h"

#include "tables/FreezeSubTabeView.h"
#include "tables/models/AlgorithmFixHModel.h"
#include "tables/models/AlgorithmFixVModel.h"
#include "tables/models/AlgorithmPlotModel.h"
#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/models/MatrixFixedHSubTableViewModel.h"
#include "tables/models/MatrixFixedVSubTableViewModel.h"
#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/props/PlotTittleProperty.h"
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "qwtext/ScaleWidgetFont.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedMarker.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/SeriesExtractor.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/QwtPlotZoomerEx.h"

using namespace KVB::Interfaces;

namespace {
QIcon resIcon(const char* file)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(file));
}
} // namespace

// For a node that is not one of the six plot types the window stops after creating the mark curve
// and has no layout, plot or table. The other methods therefore have to test their pointers.
MdiChildMatrixPlot::MdiChildMatrixPlot(NodeBase* node) : MdiChild(node)
{
    auto* mark = new TaggedCurve(QString());
    // The curve only rings marked points, so it gets no legend entry and no connecting line.
    mark->setItemAttribute(QwtPlotItem::Legend, false);
    mark->setStyle(QwtPlotCurve::Dots);
    m_markCurve = mark;

    // A missing node gets type 0 and is expected to fail the test below like any foreign type.
    const int type = node ? node->GetNodeType() : 0;
    if (type != NodeType::SubSetPlot && type != NodeType::RowSetPlot && type != NodeType::ColSetPlot
        && type != NodeType::SubSetPlot3D && type != NodeType::RowSetPlot3D && type != NodeType::ColSetPlot3D)
        return;
    m_plotNode = qobject_cast<NodeMatrixSubSetPlot*>(node);
    if (!m_plotNode)
        return;
    auto* layout = new QHBoxLayout;
    m_plotWidget = new QwtPlotEx(m_plotNode, this);
    if (m_plotWidget->getPlot())
        m_markCurve->attach(m_plotWidget->getPlot());
    m_plotWidget->setWindowState(Qt::WindowMaximized);
    layout->addWidget(m_plotWidget);
    m_plotWidget->show();
    // Three models serve one table: the scrolling centre, the fixed columns and the fixed rows.
    // All of them are bound to the same node below, since the frozen parts must describe the same
    // subset as the centre.
    m_centreModel = new MatrixFixedCSubTableViewModel(this);
    m_fixedColModel = new MatrixFixedVSubTableViewModel(this);
    m_fixedRowModel = new MatrixFixedHSubTableViewModel(this);
    m_tableView = new FreezeSubTabeView(m_centreModel, m_fixedColModel, m_fixedRowModel, this);
    layout->addWidget(m_tableView);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    // The window opens on the plot; the table appears when showSelectedMatrixSlot runs.
    m_tableView->hide();

    m_centreModel->setSubSet(m_plotNode);
    m_fixedColModel->setSubSet(m_plotNode);
    m_fixedRowModel->setSubSet(m_plotNode);
    connect(m_plotNode, &NodeMatrixSubSet::signal_updateView, this, &MdiChildMatrixPlot::updata_Submodel);
    connect(m_plotWidget, &QwtPlotEx::showSelectedMatrixSignal, this, &MdiChildMatrixPlot::showSelectedMatrixSlot);
    connect(m_tableView, &FreezeSubTabeView::showGraphicsSignal, this, &MdiChildMatrixPlot::showGraphicsSlot);
    connect(m_plotNode, &NodeMatrixSubSet::signal_deletedGUIDs, this, &MdiChildMatrixPlot::slot_deletedGUIDs);
    // Tells whether a line of the plot is a row or a column; any setting other than PlotColFirst
    // counts as rows. It decides the labels and the number of entries in the axis combos.
    m_linesAreRows = m_plotNode->getPlotRowColType() != PlotColFirst;
    const int curveType = m_plotNode->getPlotCurveType();
    if (curveType != Plot3DScatter && curveType != Plot3DSurface) {
        createOriginMarkers();
        // A 2-D plot starts in zoom mode with the zoomer on and the picker off, the same pair of
        // settings that zoomerActionSlot makes.
        if (m_plotWidget->getZoomer())
            m_plotWidget->getZoomer()->setEnabled(true);
        if (m_plotWidget->getPlotPicker())
            m_plotWidget->getPlotPicker()->setEnabled(false);
    }
}

MdiChildMatrixPlot::~MdiChildMatrixPlot()
{
    // The view goes before the models it shows, so it never holds a model that is already
    // destroyed.
    delete m_tableView;
    m_tableView = nullptr;
    // These three also have the window as parent. Deleting them here takes them out of its child
    // list, so they are not deleted twice.
    delete m_centreModel;
    delete m_fixedColModel;
    delete m_fixedRowModel;
    // The result models are created without a parent, so these deletes are what releases them. For
    // an ordinary window the pointers are expected to be null, which delete accepts.
    delete m_resultModel;
    delete m_resultFixHModel;
    delete m_resultFixVModel;
    if (m_plotWidget && m_markCurve) {
        // A QwtPlot by default deletes the items still attached to it. The curve is detached first
        // so that it has one owner when it is deleted here.
        m_markCurve->detach();
        delete m_markCurve;
        m_markCurve = nullptr;
    } else if (m_markCurve && !m_markCurve->plot()) {
        delete m_markCurve;
        m_markCurve = nullptr;
    }
    // An attached line is left to the plot, which deletes it with its other items; only a loose
    // one is deleted here.
    if (m_originVLine && !m_originVLine->plot())
        delete m_originVLine;
    if (m_originHLine && !m_originHLine->plot())
        delete m_originHLine;
    // Has to run before removeGroups, which clears the combo pointers it reads. If closeEvent came
    // first they are already null and nothing is written again.
    storeSelectors();
    delete m_plotWidget;
    m_plotWidget = nullptr;
    removeGroups();
}

bool MdiChildMatrixPlot::isInternalScatter() const
{
    return m_plotNode && m_plotNode->getExteriorPlotType() == 1;
}

// ---------------------------------------------------------------- ribbon

void MdiChildMatrixPlot::createRibbonGroups(Qtitan::RibbonPage* page)
{
    // Kept even when the method returns early, because showEvent, removeGroups and the table
    // switch use the page later.
    m_ribbonPage = page;
    if (!m_plotNode || !page)
        return;
    const int curveType = m_plotNode->getPlotCurveType();
    // A 3-D plot gets only the axis selectors; the drawing, zoom and marking groups below are for
    // 2-D plots.
    if (curveType == Plot3DScatter || curveType == Plot3DSurface) {
        createXYZGroup();
        return;
    }
    m_objectGroup = page->addGroup(tr("Comments"));
    if (m_objectGroup) {
        // The actions are kept as members because the mode slots have to uncheck them later.
        const PlotRibbonGroups::ObjectActions o = PlotRibbonGroups::addObjectActions(m_objectGroup);
        m_lineAction = o.line;
        m_arrowAction = o.arrow;
        m_rectAction = o.rect;
        m_ovalAction = o.oval;
        m_textAction = o.text;
        m_selectAction = o.select;
    }
    m_zoomGroup = page->addGroup(tr("Zoom"));
    if (m_zoomGroup) {
        const PlotRibbonGroups::ZoomActions z = PlotRibbonGroups::addZoomActions(m_zoomGroup);
        m_zoomRangeAction = z.range;
        connect(m_zoomRangeAction, &QAction::triggered, this, &MdiChildMatrixPlot::zoomerActionSlot);
        // Called once by hand so that the zoom button starts out checked. The slot tests every
        // action for null, which matters here because the pan and marking actions are only created
        // further down.
        zoomerActionSlot();
        m_zoomResetAction = z.reset;
        connect(m_zoomResetAction, &QAction::triggered, this, &MdiChildMatrixPlot::zoomerResetActionSlot);
        m_zoomBackAction = z.back;
        connect(m_zoomBackAction, &QAction::triggered, this, &MdiChildMatrixPlot::zoomerBackActionSlot);
        m_zoomForwardAction = z.forward;
        connect(m_zoomForwardAction, &QAction::triggered, this, &MdiChildMatrixPlot::zoomerForwardActionSlot);
        m_panAction = z.pan;
        connect(m_panAction, &QAction::triggered, this, &MdiChildMatrixPlot::zoomerPanActionSlot);
    }
    if (m_originGroup) {
        m_originXAction = PlotRibbonGroups::addAction(m_originGroup, "plot_Objects_ZoomerRang.png", tr("Original X"), true);
        m_originYAction = PlotRibbonGroups::addAction(m_originGroup, "plot_Objects_ZoomerRang.png", tr("Original Y"), true);
        connect(m_originXAction, &QAction::triggered, this, &MdiChildMatrixPlot::originXYAction);
        connect(m_originYAction, &QAction::triggered, this, &MdiChildMatrixPlot::originXYAction);
    }
    // Marking is offered only on line and scatter plots whose node allows it.
    const bool lineOrScatter = curveType == PlotLine || curveType == PlotScatter;
    if (lineOrScatter && m_plotNode->isMarkingEnabled())
        m_markGroup = page->addGroup(tr("Marking."));
    if (m_markGroup) {
        // A result window gets no such box: what is marked there follows from the window or the
        // node, not from a choice of the user.
        if (!isResultWindow()) {
            m_markKindCombo = new QComboBox;
            m_markKindCombo->addItems({tr("Mark Samples"), tr("Mark Variables")});
            m_markGroup->addWidget(m_markKindCombo);
            // The stored kind is restored before the signal is connected, since the slot would
            // remove all marks. Values out of range are clamped, so 5 selects item 1.
            m_markKindCombo->setCurrentIndex(qBound(0, m_plotNode->getMarkKind(), 1));
            connect(m_markKindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &MdiChildMatrixPlot::markSamplesOrVariablesChangedSlot);
        }
        const PlotRibbonGroups::MarkActions k = PlotRibbonGroups::addMarkActions(m_markGroup);
        m_markOneByOneAction = k.oneByOne;
        connect(m_markOneByOneAction, &QAction::triggered, this, &MdiChildMatrixPlot::markOneByOneActionSlot);
        m_markRectAction = k.rect;
        connect(m_markRectAction, &QAction::triggered, this, &MdiChildMatrixPlot::markWithRectActionSlot);
        m_unmarkRectAction = k.unmarkRect;
        connect(m_unmarkRectAction, &QAction::triggered, this, &MdiChildMatrixPlot::unmarkWithRectActionSlot);
        m_reverseMarkAction = k.reverse;
        // On line and scatter plots outside a result window the plot state is connected to this
        // action too, further down, so this slot runs first.
        connect(m_reverseMarkAction, &QAction::triggered, this, &MdiChildMatrixPlot::reverseMarkSlot);
        m_unmarkAllAction = k.unmarkAll;
        // Two slots serve this action in order of connection: the first removes the marks from the
        // plot, the second empties the node's list and reports the change.
        connect(m_unmarkAllAction, &QAction::triggered, this, &MdiChildMatrixPlot::unmarkAllActionSlot);
        connect(m_unmarkAllAction, &QAction::triggered, this, &MdiChildMatrixPlot::unmarkAll);
    }
    // Comes after the marking group because it also sets and locks the box that chooses samples or
    // variables.
    createXYGroup(false);
    // The groups have no options dialog to launch.
    for (Qtitan::RibbonGroup* g : {m_objectGroup, m_zoomGroup, m_markGroup, m_xyGroup})
        if (g)
            g->setOptionButtonVisible(false);

    // Tool actions to the picker.
    PlotPicker* picker = m_plotWidget ? m_plotWidget->getPlotPicker() : nullptr;
    PlotState* state = m_plotWidget ? m_plotWidget->plotState() : nullptr;
    if (picker) {
        // Actions of a group that could not be created are null and are skipped.
        auto wire = [&](QAction* a, void (PlotPicker::*slot)()) {
            if (a)
                connect(a, &QAction::triggered, picker, slot);
        };
        wire(m_lineAction, &PlotPicker::drawLine);
        wire(m_arrowAction, &PlotPicker::drawArrow);
        wire(m_ovalAction, &PlotPicker::drawOval);
        wire(m_rectAction, &PlotPicker::drawRect);
        wire(m_textAction, &PlotPicker::drawText);
        wire(m_selectAction, &PlotPicker::selectSh);
        picker->setRibbonActions({m_zoomRangeAction, m_panAction, m_lineAction, m_arrowAction, m_textAction,
                                  m_rectAction, m_ovalAction, m_selectAction, m_markOneByOneAction,
                                  m_markRectAction, m_unmarkRectAction});
    }
    if (lineOrScatter && state && !isResultWindow()) {
        if (m_reverseMarkAction)
            connect(m_reverseMarkAction, &QAction::triggered, state, &PlotState::reverseMarkSlot);
        // MarkingGestures reads this action through the state, so a press can mark one by one only
        // after this assignment.
        state->m_markOneByOneAction = m_markOneByOneAction;
        state->m_markKindCombo = m_markKindCombo;
        // Applies the marks the state already holds again, now under the kind chosen in the box:
        // item 0 means samples, that is rows.
        if (m_markKindCombo)
            state->markThis(state->markedGuids(), m_markKindCombo->currentIndex() == 0);
    }
    if (m_xCombo && m_yCombo) {
        m_xCombo->setCurrentIndex(m_plotNode->getIndexX());
        m_yCombo->setCurrentIndex(m_plotNode->getIndexY());
    }
}

void MdiChildMatrixPlot::showRibbonGroups(bool show)
{
    for (Qtitan::RibbonGroup* g :
         {m_ownGroup, m_markGroup, m_objectGroup, m_xyGroup, m_xyzGroup, m_zoomGroup, m_originGroup, m_extraGroup})
        if (g)
            g->setVisible(show);
}

// Fills the two axis combos of an internal scatter. With rebuild false they are created, filled
// silently and connected; with rebuild true the existing combos are filled anew after lines were
// deleted, and their signals go through so that the plot follows. Other plots and result windows
// are left without the group.
void MdiChildMatrixPlot::createXYGroup(bool rebuild)
{
    if (!m_plotNode || isResultWindow() || m_plotNode->getPlotCurveType() != PlotScatter ||
        !isInternalScatter() || !m_ribbonPage)
        return;
    if (!m_xyGroup) {
        m_xyGroup = m_ribbonPage->addGroup(QString());
        if (!m_xyGroup)
            return;
    }
    if (!m_xCombo) {
        m_xCombo = new QComboBox;
        m_xyGroup->addWidget(QIcon(), tr("X"), m_xCombo);
    }
    if (!m_yCombo) {
        m_yCombo = new QComboBox;
        m_xyGroup->addWidget(QIcon(), tr("Y"), m_yCombo);
    }
    // The signals are blocked only on the first fill, since the slots are connected below before
    // the stored index is set. The old blocking states are put back at the end.
    const bool wasX = m_xCombo->blockSignals(!rebuild);
    const bool wasY = m_yCombo->blockSignals(!rebuild);
    m_xCombo->clear();
    m_yCombo->clear();
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    const NodeMatrix* parent = m_plotNode->getParentMatrix();
    QStringList labels;
    if (m_linesAreRows) {
        // Names come from the parent matrix if it has them. Otherwise the lines are numbered from
        // 1, so three rows give R 1, R 2, R 3.
        if (parent && !parent->getRowNames().isEmpty()) {
            SeriesExtractor(m_plotNode).rowLabels(labels, 0);
        } else {
            m_lineCount = m_plotNode->getRowGUIDs().size();
            for (int i = 1; i <= m_lineCount; ++i)
                labels << QStringLiteral("R %1").arg(i);
        }
        // With rows on the axes each dot is a column, so variables, item 1, are the only thing
        // left to mark. If the box changes, its slot runs and clears the present marks.
        if (m_markKindCombo)
            m_markKindCombo->setCurrentIndex(1);
    } else {
        if (parent && !parent->getColNames().isEmpty()) {
            SeriesExtractor(m_plotNode).columnLabels(labels, 0);
        } else {
            m_lineCount = m_plotNode->getColGUIDs().size();
            for (int i = 1; i <= m_lineCount; ++i)
                labels << QStringLiteral("C %1").arg(i);
        }
        // The opposite case: columns are on the axes and each dot is a row, so samples are marked.
        if (m_markKindCombo)
            m_markKindCombo->setCurrentIndex(0);
    }
    // The kind follows from the orientation of the plot, and the user must not change it.
    if (m_markKindCombo)
        m_markKindCombo->setEnabled(false);
    // The names as the interface writes them ("PC 1" of a result); the
    // boxes choose by index.
    for (QString& label : labels)
        label = NodeText::shown(label);
    m_xCombo->addItems(labels);
    m_yCombo->addItems(labels);
    // Connected on the first fill only; connecting again at each rebuild would run every slot
    // several times per change.
    if (!rebuild) {
        connect(m_xCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiChildMatrixPlot::indexXYChangedSlot);
        connect(m_yCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiChildMatrixPlot::indexXYChangedSlot);
        if (property) {
            for (QComboBox* c : {m_xCombo, m_yCombo}) {
                connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                        &Property::scatterLabelChangedCheckBox);
                connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                        &Property::scatterLabelChangedInteriorColCheckBox);
            }
        }
        // This string form of connect is checked at run time only. Renaming the signal or the slot
        // still compiles and merely leaves the plot without updates.
        if (m_plotWidget)
            connect(this, SIGNAL(indexXYChangedSignal(int, int)), m_plotWidget, SLOT(indexXYChangedSlot(int, int)));
    }
    // Adding items to an empty combo selects the first one, so the node's own choice is set after
    // filling.
    m_xCombo->setCurrentIndex(m_plotNode->getIndexX());
    m_yCombo->setCurrentIndex(m_plotNode->getIndexY());
    m_xCombo->blockSignals(wasX);
    m_yCombo->blockSignals(wasY);
}

// Builds the three axis selectors of an internal 3-D scatter. Unlike the 2-D group it always
// numbers its lines, R 1 or C 1 onwards, and never uses their names.
void MdiChildMatrixPlot::createXYZGroup()
{
    if (!m_plotNode || m_plotNode->getPlotCurveType() != Plot3DScatter || !isInternalScatter() || !m_ribbonPage)
        return;
    m_xyzGroup = m_ribbonPage->addGroup(tr("X|Y|Z"));
    if (!m_xyzGroup)
        return;
    m_xyzGroup->setOptionButtonVisible(false);
    m_xCombo = new QComboBox;
    m_yCombo = new QComboBox;
    m_zCombo = new QComboBox;
    m_xyzGroup->addWidget(m_xCombo);
    m_xyzGroup->addSeparator();
    m_xyzGroup->addWidget(m_yCombo);
    m_xyzGroup->addSeparator();
    m_xyzGroup->addWidget(m_zCombo);
    const int n = m_linesAreRows ? m_plotNode->getRowGUIDs().size() : m_plotNode->getColGUIDs().size();
    QStringList labels;
    for (int i = 1; i <= n; ++i)
        labels << (m_linesAreRows ? QStringLiteral("R %1") : QStringLiteral("C %1")).arg(i);
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        c->addItems(labels);
    if (m_yCombo->count() > 1)
        m_yCombo->setCurrentIndex(1);
    if (m_zCombo->count() > 2)
        m_zCombo->setCurrentIndex(2);
    m_xCombo->setCurrentIndex(m_plotNode->getIndexX());
    m_yCombo->setCurrentIndex(m_plotNode->getIndexY());
    m_zCombo->setCurrentIndex(m_plotNode->getIndexZ());
    // Connected after the indexes are set, so filling the combos does not report a change.
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiChildMatrixPlot::indexXYZChangedSlot);
    if (m_plotWidget)
        connect(this, SIGNAL(indexXYZChangedSignal(int, int, int)), m_plotWidget,
                SLOT(indexXYZChangedSlot(int, int, int)));
}

// Takes the groups off the page and forgets them. The combos sit inside these groups, so their
// pointers are cleared along with them; any choice worth keeping must have been stored before.
void MdiChildMatrixPlot::removeGroups()
{
    if (!m_ribbonPage)
        return;
    // Takes the pointer by reference, so the member itself becomes null and a second call does
    // nothing.
    auto drop = [&](Qtitan::RibbonGroup*& g) {
        if (g) {
            m_ribbonPage->removeGroup(g);
            g = nullptr;
        }
    };
    drop(m_objectGroup);
    if (m_markGroup)
        m_markKindCombo = nullptr;
    drop(m_markGroup);
    if (m_xyGroup)
        m_xCombo = m_yCombo = nullptr;
    drop(m_xyGroup);
    if (m_xyzGroup)
        m_xCombo = m_yCombo = m_zCombo = nullptr;
    drop(m_xyzGroup);
    drop(m_originGroup);
    drop(m_zoomGroup);
}

// Writes the combo choices to the node, from which createRibbonGroups restores them. A missing
// combo leaves the node's value as it is.
void MdiChildMatrixPlot::storeSelectors()
{
    if (!m_plotNode)
        return;
    if (m_markKindCombo)
        m_plotNode->setMarkKind(m_markKindCombo->currentIndex());
    if (m_xCombo)
        m_plotNode->setIndexX(m_xCombo->currentIndex());
    if (m_yCombo)
        m_plotNode->setIndexY(m_yCombo->currentIndex());
    if (m_zCombo)
        m_plotNode->setIndexZ(m_zCombo->currentIndex());
}

void MdiChildMatrixPlot::closeEvent(QCloseEvent* event)
{
    // The order matters: the combos are read while they exist, the mark curve is detached before
    // its plot goes, and the groups are removed last. The pointers are set to null because the
    // destructor runs through the same steps again.
    storeSelectors();
    if (m_plotWidget && m_markCurve) {
        m_markCurve->detach();
        delete m_markCurve;
        m_markCurve = nullptr;
    }
    delete m_plotWidget;
    m_plotWidget = nullptr;
    removeGroups();
    MdiChild::closeEvent(event);
}

void MdiChildMatrixPlot::showEvent(QShowEvent* event)
{
    if (m_ownGroup)
        m_ownGroup->show();
    // The page is usable only while the plot is showing. isHidden tells whether the table itself
    // was hidden, whether or not the window is visible yet.
    if (m_plotNode && !m_plotNode->isPageStateFixed() && m_ribbonPage && m_tableView)
        m_ribbonPage->setEnabled(m_tableView->isHidden());
    MdiChild::showEvent(event);
}

void MdiChildMatrixPlot::documentWasModified()
{
}

// ---------------------------------------------------------------- plot and table

void MdiChildMatrixPlot::showSelectedMatrixSlot()
{
    if (!m_plotNode || !m_tableView)
        return;
    const int curveType = m_plotNode->getPlotCurveType();
    PlotState* state = m_plotWidget ? m_plotWidget->plotState() : nullptr;
    if (m_resultWindow) {
        // Set before selecting, and also for the result plots further down, but not for ordinary
        // matrix plots.
        m_tableView->noCreateSubset = true;
        m_tableView->selectResultByGUIDs(m_plotNode->getMarkedGUIDs(), m_resultMarksRows);
    } else if (!m_plotNode->isResultPlot() && (curveType == PlotLine || curveType == PlotScatter)) {
        // Without a box the marks are taken as rows; showGraphicsSlot uses the same rule on the
        // way back, and the two must agree.
        const bool rows = !m_markKindCombo || m_markKindCombo->currentIndex() == 0;
        const QStringList keys = state ? state->markedGuids() : QStringList();
        // The chosen axis lines go along with the marks; a plot without axis combos passes 0 for
        // both.
        m_tableView->selectByGUIDs(keys, rows, m_xCombo ? m_xCombo->currentIndex() : 0,
                                   m_yCombo ? m_yCombo->currentIndex() : 0);
    } else if (m_plotNode->isResultPlot()) {
        m_tableView->noCreateSubset = true;
        if (m_plotNode->isResultRowsMarked())
            m_tableView->selectResultRowsByGUIDs(m_plotNode->getMarkedGUIDs());
        else
            m_tableView->selectByGUIDs(m_plotNode->getMarkedGUIDs(), m_plotNode->isMarkedRows(), 0, 0);
    }
    // The ribbon tools act on the plot, so the page is off while the table covers it.
    // showGraphicsSlot turns it on again.
    if (m_ribbonPage)
        m_ribbonPage->setEnabled(false);
    // Copied at each switch, so the table sees the node's present value.
    m_tableView->setProperty("IsNeedGraphicalAction", m_plotNode->property("IsNeedGraphicalAction"));
    m_tableView->show();
    if (m_plotWidget)
        m_plotWidget->hide();
}

// Switches from table to plot and turns the selection into marks, the reverse of
// showSelectedMatrixSlot. The selection is read first and cleared only at the very end.
void MdiChildMatrixPlot::showGraphicsSlot()
{
    if (!m_plotNode || !m_tableView)
        return;
    if (m_resultWindow) {
        // Marks of the other orientation, or of samples this table does not
        // show, stay.
        QStringList selected, all;
        m_tableView->getSelectedResultGUIDs(m_resultMarksRows, selected);
        if (m_resultMarksRows && m_resultFixVModel)
            all = m_resultFixVModel->rowGUIDs();
        else if (!m_resultMarksRows && m_resultFixHModel)
            all = m_resultFixHModel->columnGUIDs();
        // Example with matching orientation: X, A and B are marked, the table lists A, B and C,
        // and only C is selected. X is kept because the table does not list it, A and B fall away,
        // and the new marks are X and C.
        const QSet<QString> inTable(all.begin(), all.end());
        QStringList marks;
        if (m_plotNode->isMarkedRows() == m_resultMarksRows)
            for (const QString& g : m_plotNode->getMarkedGUIDs())
                if (!inTable.contains(g))
                    marks.append(g);
        marks.append(selected);
        m_plotNode->setMarkedGUIDs(marks);
        emit markedDataGUIDsChangedSignal(m_plotNode->getMarkedGUIDs(), m_resultMarksRows);
    } else if (m_plotNode->isResultPlot() && m_plotNode->isResultRowsMarked()) {
        QStringList guids;
        // Here the marks are whole result rows, so they are read through the result's own row
        // lookup and reported as rows.
        m_tableView->getSelectedResultRowGUIDs(guids);
        m_plotNode->setMarkedGUIDs(guids);
        emit markedDataGUIDsChangedSignal(m_plotNode->getMarkedGUIDs(), true);
    } else {
        QStringList rowGUIDs, colGUIDs;
        bool wholeRows = false, wholeCols = false;
        m_tableView->getSelectedGUIDs(rowGUIDs, colGUIDs, wholeRows, wholeCols);
        const int curveType = m_plotNode->getPlotCurveType();
        if (m_plotNode->isResultPlot()) {
            // Only the list matching the node's orientation is used; a selection in the other
            // direction is ignored.
            m_plotNode->setMarkedGUIDs(m_plotNode->isMarkedRows() ? rowGUIDs : colGUIDs);
            emit markedDataGUIDsChangedSignal(m_plotNode->getMarkedGUIDs(), m_plotNode->isMarkedRows());
        } else if ((curveType == PlotLine || curveType == PlotScatter) && m_plotWidget &&
                   m_plotWidget->plotState()) {
            const bool rows = !m_markKindCombo || m_markKindCombo->currentIndex() == 0;
            // For an ordinary line or scatter plot the marks go to the plot state, which is where
            // the switch to the table reads them.
            m_plotWidget->plotState()->markThis(rows ? rowGUIDs : colGUIDs, rows);
        }
    }
    if (m_ribbonPage)
        m_ribbonPage->setEnabled(true);
    m_tableView->hide();
    if (m_plotWidget)
        m_plotWidget->show();
    // The selection has been turned into marks by now. Clearing it lets the next switch build the
    // selection from the marks alone.
    if (m_tableView->centreTable() && m_tableView->centreTable()->selectionModel())
        m_tableView->centreTable()->selectionModel()->clearSelection();
}

void MdiChildMatrixPlot::updata_Submodel(NodeMatrixSubSet* p_node)
{
    if (!p_node)
        return;
    // All three models get the new subset together; updating only some would leave the fixed rows
    // or columns out of step with the centre.
    if (m_centreModel)
        m_centreModel->setSubSet(p_node);
    if (m_fixedColModel)
        m_fixedColModel->setSubSet(p_node);
    if (m_fixedRowModel)
        m_fixedRowModel->setSubSet(p_node);
}

// ---------------------------------------------------------------- marking

void MdiChildMatrixPlot::markThisSlot(QStringList& guids, bool)
{
    if (m_plotNode)
        m_plotNode->setMarkedGUIDs(guids);
}

void MdiChildMatrixPlot::unmarkAll()
{
    if (!m_plotNode)
        return;
    // getMarkedGUIDs gives access to the node's own list, so clearing it here changes the node
    // directly.
    m_plotNode->getMarkedGUIDs().clear();
    QStringList none;
    emit markedDataGUIDsChangedSignal(none, m_plotNode->isMarkedRows());
}

// Takes care of the plot side. It is also called alone when the kind of marking changes, without
// the signal that unmarkAll sends.
void MdiChildMatrixPlot::unmarkAllActionSlot()
{
    PlotState* state = m_plotWidget ? m_plotWidget->plotState() : nullptr;
    if (state)
        state->removeAllMarks();     // detaches and deletes the markers, replots
}

void MdiChildMatrixPlot::reverseMarkSlot()
{
    if (!m_plotNode)
        return;
    const QStringList all = m_plotNode->isMarkedRows() ? m_plotNode->getRowGUIDs() : m_plotNode->getColGUIDs();
    // A reference to the node's list, so each step below takes effect in the node at once.
    QStringList& marked = m_plotNode->getMarkedGUIDs();
    // With A, B, C in the subset and B marked, A is added, B removed and C added, which leaves A
    // and C. Marks that are not among the subset's GUIDs stay untouched.
    for (const QString& guid : all) {
        if (marked.contains(guid))
            marked.removeAll(guid);
        else
            marked.append(guid);
    }
    emit markedDataGUIDsChangedSignal(marked, m_plotNode->isMarkedRows());
}

void MdiChildMatrixPlot::markSamplesOrVariablesChangedSlot()
{
    // The new kind is stored before the marks are removed. Marks made as samples mean nothing
    // among variables, so none are carried over, and the window goes on in rectangle marking.
    if (m_plotNode && m_markKindCombo)
        m_plotNode->setMarkKind(m_markKindCombo->currentIndex());
    if (m_plotWidget && m_plotWidget->getPlotPicker())
        m_plotWidget->getPlotPicker()->finishTextEditing();
    unmarkAllActionSlot();
    markWithRectActionSlot();
    if (m_markRectAction)
        m_markRectAction->setChecked(true);
}

// Common entry to the three marking modes. The mouse goes from the zoomer to the picker,
// unfinished drawing or text input is ended, all tool buttons are cleared and then the wanted one
// is checked.
void MdiChildMatrixPlot::enterMarking(QAction* action)
{
    if (m_plotWidget) {
        if (m_plotWidget->getZoomer())
            m_plotWidget->getZoomer()->setEnabled(false);
        if (PlotPicker* picker = m_plotWidget->getPlotPicker()) {
            picker->setEnabled(true);
            picker->clearObjectModes();
            picker->finishTextEditing();
        }
    }
    // Clears the marking buttons as well, so the button of the new mode must be checked after this
    // call.
    uncheckToolActions();
    if (m_plotWidget && m_plotWidget->getPlotPicker())
        m_plotWidget->getPlotPicker()->uncheckMenuActions();
    // setChecked does not emit triggered, so this cannot start the slot again.
    if (action)
        action->setChecked(true);
}

void MdiChildMatrixPlot::markOneByOneActionSlot()
{
    // A click on the button while its mode is active would switch it off, but enterMarking checks
    // it again, so the mode stays on until another is chosen.
    enterMarking(m_markOneByOneAction);
}

void MdiChildMatrixPlot::markWithRectActionSlot()
{
    enterMarking(m_markRectAction);
}

void MdiChildMatrixPlot::unmarkWithRectActionSlot()
{
    enterMarking(m_unmarkRectAction);
}

void MdiChildMatrixPlot::uncheckToolActions()
{
    // Only the buttons change here. No slot connected to triggered runs, so the callers must set
    // the zoomer and the picker themselves.
    for (QAction* a : {m_zoomRangeAction, m_lineAction, m_arrowAction, m_textAction, m_rectAction, m_ovalAction,
                       m_selectAction})
        if (a)
            a->setChecked(false);
    // Panning needs trigger instead of setChecked, because its slot has to delete the panner. The
    // test comes first since trigger on an unchecked action would start panning.
    if (m_panAction && m_panAction->isChecked())
        m_panAction->trigger();     // unchecks it and deletes the panner
    for (QAction* a : {m_markOneByOneAction, m_markRectAction, m_unmarkRectAction})
        if (a)
            a->setChecked(false);
}

// ---------------------------------------------------------------- zoom and pan

void MdiChildMatrixPlot::zoomerActionSlot()
{
    for (QAction* a : {m_lineAction, m_arrowAction, m_textAction, m_rectAction, m_ovalAction, m_selectAction})
        if (a)
            a->setChecked(false);
    if (m_panAction && m_panAction->isChecked())
        m_panAction->trigger();
    for (QAction* a : {m_markOneByOneAction, m_markRectAction, m_unmarkRectAction})
        if (a)
            a->setChecked(false);
    if (!m_plotWidget)
        return;
    PlotPicker* picker = m_plotWidget->getPlotPicker();
    // Must come before the picker's own zoom entry is checked below, or that entry would be
    // cleared again.
    if (picker)
        picker->uncheckMenuActions();
    if (m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->setEnabled(true);
    if (picker) {
        picker->setEnabled(false);
        picker->finishTextEditing();
        if (picker->menuZoomAction())
            picker->menuZoomAction()->setChecked(true);
    }
    // Checked last and without condition, so a second click on the button leaves zoom mode on.
    if (m_zoomRangeAction)
        m_zoomRangeAction->setChecked(true);
}

void MdiChildMatrixPlot::zoomerResetActionSlot()
{
    // In a QwtPlotZoomer, 0 returns to the base of the zoom stack, while the next two slots use -1
    // and 1 to move one step back or forward in it.
    if (m_plotWidget && m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->zoom(0);
}

void MdiChildMatrixPlot::zoomerBackActionSlot()
{
    if (m_plotWidget && m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->zoom(-1);
}

void MdiChildMatrixPlot::zoomerForwardActionSlot()
{
    if (m_plotWidget && m_plotWidget->getZoomer())
        m_plotWidget->getZoomer()->zoom(1);
}

void MdiChildMatrixPlot::zoomerPanActionSlot()
{
    if (!m_panAction)
        return;
    // The action has already changed its state when triggered arrives: checked means panning
    // begins, unchecked means it ends. The second case is also reached through the trigger calls
    // of the other modes.
    if (m_panAction->isChecked()) {
        for (QAction* a : {m_zoomRangeAction, m_lineAction, m_arrowAction, m_textAction, m_rectAction, m_ovalAction,
                           m_selectAction})
            if (a)
                a->setChecked(false);
        if (m_plotWidget) {
            // Zooming also works by dragging, so the zoomer is switched off before the panner
            // takes the left button.
            if (m_plotWidget->getZoomer())
                m_plotWidget->getZoomer()->setEnabled(false);
            if (PlotPicker* picker = m_plotWidget->getPlotPicker()) {
                picker->setEnabled(true);
                picker->uncheckMenuActions();
                picker->clearObjectModes();
                picker->finishTextEditing();
            }
        }
        for (QAction* a : {m_markOneByOneAction, m_markRectAction, m_unmarkRectAction})
            if (a)
                a->setChecked(false);
        // An earlier panner is removed first; two of them on one canvas would both move the plot
        // on a single drag.
        delete m_panner;
        m_panner = nullptr;
        if (m_plotWidget && m_plotWidget->getPlot()) {
            m_panner = new QwtPlotPanner(m_plotWidget->getPlot()->canvas());
            m_panner->setMouseButton(Qt::LeftButton, Qt::NoModifier);
        }
    } else {
        // Ending the pan only removes the panner. Neither zoomer nor picker is set here; the mode
        // that follows does that.
        delete m_panner;
        m_panner = nullptr;
    }
}

// ---------------------------------------------------------------- selectors

void MdiChildMatrixPlot::indexXYChangedSlot()
{
    if (!m_plotNode)
        return;
    // Both combos share this slot, so each change passes on the full pair. A missing combo counts
    // as 0 in the signal but leaves the node's index alone.
    const int x = m_xCombo ? m_xCombo->currentIndex() : 0;
    const int y = m_yCombo ? m_yCombo->currentIndex() : 0;
    if (m_xCombo)
        m_plotNode->setIndexX(x);
    if (m_yCombo)
        m_plotNode->setIndexY(y);
    emit indexXYChangedSignal(x, y);
}

void MdiChildMatrixPlot::indexXYZChangedSlot()
{
    if (!m_plotNode)
        return;
    // As for the pair, but all three indexes are written, so a missing combo stores 0 in the node.
    const int x = m_xCombo ? m_xCombo->currentIndex() : 0;
    const int y = m_yCombo ? m_yCombo->currentIndex() : 0;
    const int z = m_zCombo ? m_zCombo->currentIndex() : 0;
    m_plotNode->setIndexX(x);
    m_plotNode->setIndexY(y);
    m_plotNode->setIndexZ(z);
    emit indexXYZChangedSignal(x, y, z);
}

void MdiChildMatrixPlot::slot_deletedGUIDs(QStringList, bool)
{
    if (!m_plotNode)
        return;
    // After a deletion the old indexes may lie past the end, so both axes go back to the first
    // line. This must precede the rebuild, which takes its selection from the node.
    m_plotNode->setIndexX(0);
    m_plotNode->setIndexY(0);
    createXYGroup(true);
}

// ---------------------------------------------------------------- result-window services

void MdiChildMatrixPlot::createResultPlotAndTable()
{
    m_resultWindow = true;
    // The window draws and marks the node's results itself: the plot widget
    // must neither plot the node as a matrix plot nor mark its curves (it
    // would ring every point of a curve whose GUID is marked).
    if (m_plotNode)
        m_plotNode->setResultPlot(true);
    // Existing models are used again, so a repeated call replaces the widgets but keeps the table
    // data.
    if (!m_resultModel)
        m_resultModel = new AlgorithmPlotModel;
    if (!m_resultFixHModel)
        m_resultFixHModel = new AlgorithmFixHModel;
    if (!m_resultFixVModel)
        m_resultFixVModel = new AlgorithmFixVModel;
    // Only the view is replaced. The subset models it showed stay alive until the destructor.
    delete m_tableView;
    m_tableView = new FreezeSubTabeView(m_resultModel, m_resultFixVModel, m_resultFixHModel, this);
    connect(m_tableView, &FreezeSubTabeView::showGraphicsSignal, this, &MdiChildMatrixPlot::showGraphicsSlot);
    delete m_plotWidget;
    m_plotWidget = new QwtPlotEx(m_plotNode, this);
    m_plotWidget->resize(size());
    connect(m_plotWidget, &QwtPlotEx::showSelectedMatrixSignal, this, &MdiChildMatrixPlot::showSelectedMatrixSlot);
    // A widget accepts a new layout only after the old one is gone. Deleting a layout does not
    // delete the widgets in it.
    delete layout();
    auto* box = new QHBoxLayout;
    box->addWidget(m_plotWidget);
    box->addWidget(m_tableView);
    box->setContentsMargins(0, 0, 0, 0);
    setLayout(box);
    m_plotWidget->show();
    m_tableView->hide();
}

// Stores the titles in the node's properties and then shows them. An empty string means no change
// for that title, in the node as well as on the plot. Without a plot the node is still updated.
void MdiChildMatrixPlot::setPlotTitles(QString title, QString xTitle, QString yTitle)
{
    if (!m_plotNode)
        return;
    PlotTittleProperty* t = m_plotNode->getTittleProperty();
    axisXProperty* x = m_plotNode->getAxisXProperty();
    axisYProperty* y = m_plotNode->getAxisYProperty();
    if (!title.isEmpty() && t)
        t->tittle = title;
    if (!xTitle.isEmpty() && x)
        x->tittle = xTitle;
    if (!yTitle.isEmpty() && y)
        y->tittle = yTitle;
    QwtPlot* plot = m_plotWidget ? m_plotWidget->getPlot() : nullptr;
    if (!plot)
        return;
    QFont font;
    // The axis number comes from the stored properties and is used to address the plot's axes, so
    // one outside QwtPlot's range is skipped.
    if (!xTitle.isEmpty() && x && x->axisId >= 0 && x->axisId < QwtPlot::axisCnt) {
        font.setFamily(x->tittleFontFamily);
        // QFont knows the styles 0 to 2 and needs a point size above 0; stored values outside are
        // clamped, so style 7 becomes 2 and size 0 becomes 1.
        font.setStyle(static_cast<QFont::Style>(qBound(0, x->tittleFontStyle, 2)));
        font.setPointSize(qMax(1, x->tittleFontPointSize));
        QwtExt::setFont2(plot->axisWidget(x->axisId), font);
        // Starts from the present title and changes only its words, which keeps attributes such as
        // its colour.
        QwtText text = plot->axisTitle(x->axisId);
        text.setText(KVB::Interfaces::NodeText::shown(x->tittle));
        plot->setAxisTitle(x->axisId, text);
    }
    if (!yTitle.isEmpty() && y && y->axisId >= 0 && y->axisId < QwtPlot::axisCnt) {
        font.setFamily(y->tittleFontFamily);
        font.setStyle(static_cast<QFont::Style>(qBound(0, y->tittleFontStyle, 2)));
        font.setPointSize(qMax(1, y->tittleFontPointSize));
        QwtExt::setFont2(plot->axisWidget(y->axisId), font);
        QwtText text = plot->axisTitle(y->axisId);
        text.setText(KVB::Interfaces::NodeText::shown(y->tittle));
        plot->setAxisTitle(y->axisId, text);
    }
    if (!title.isEmpty() && t) {
        font.setFamily(t->fontFamily);
        font.setStyle(static_cast<QFont::Style>(qBound(0, t->fontStyle, 2)));
        font.setPointSize(qMax(1, t->fontPointSize));
        // The plot title is built anew and therefore carries its font itself, while an axis title
        // gets it through the scale widget.
        QwtText text(KVB::Interfaces::NodeText::shown(title));
        text.setFont(font);
        plot->setTitle(text);
    }
    // New words and fonts change the space the titles need, so the layout is computed once after
    // all of them are set.
    plot->updateLayout();
}

// Shows exactly the given points as marked. They replace those of the last call, so an empty
// vector removes all rings.
void MdiChildMatrixPlot::showMarkedPoints(const QVector<QPointF>& points)
{
    if (!m_markCurve || !m_plotWidget || !m_plotWidget->getPlot())
        return;
    // The curve takes ownership of the symbol and deletes the one it had.
    m_markCurve->setSymbol(
        new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue, Qt::BDiagPattern), QPen(Qt::red), QSize(10, 10)));
    m_markCurve->setItemAttribute(QwtPlotItem::Legend, false);
    m_markCurve->setStyle(QwtPlotCurve::Dots);
    m_markCurve->setSamples(points);
    // Attaching to the plot it already belongs to changes nothing.
    m_markCurve->attach(m_plotWidget->getPlot());
    m_markCurve->show();
    m_plotWidget->getPlot()->replot();
}

// Converts with the bottom and left axes, so it holds only for curves drawn on those two. Without
// a plot the point comes back unconverted.
QPointF MdiChildMatrixPlot::transformToPixel(const QPointF& point)
{
    QwtPlot* plot = m_plotWidget ? m_plotWidget->getPlot() : nullptr;
    if (!plot)
        return point;
    return QPointF(plot->canvasMap(QwtPlot::xBottom).transform(point.x()),
                   plot->canvasMap(QwtPlot::yLeft).transform(point.y()));
}

void MdiChildMatrixPlot::createOriginMarkers()
{
    if (!m_extraGroup)
        return;
    auto* h = new TaggedMarker(QString());
    h->setLineStyle(QwtPlotMarker::HLine);
    h->setLinePen(QPen(Qt::black, 0, Qt::SolidLine));
    h->setYValue(0.0);
    m_originHLine = h;
    auto* v = new TaggedMarker(QString());
    v->setLineStyle(QwtPlotMarker::VLine);
    v->setLinePen(QPen(Qt::black, 0, Qt::SolidLine));
    v->setXValue(0.0);
    m_originVLine = v;
}

void MdiChildMatrixPlot::originXYAction()
{
    if (!m_extraGroup || !m_plotWidget || !m_plotWidget->getPlot())
        return;
    QwtPlot* plot = m_plotWidget->getPlot();
    if (m_originVLine) {
        if (m_originXAction && m_originXAction->isChecked())
            m_originVLine->attach(plot);
        else
            m_originVLine->detach();
    }
    if (m_originHLine) {
        if (m_originYAction && m_originYAction->isChecked())
            m_originHLine->attach(plot);
        else
            m_originHLine->detach();
    }
    plot->replot();
}

// True also for a node marked as a result plot whose window never called createResultPlotAndTable.
// The table slots handle these two cases separately and so test the flag itself.
bool MdiChildMatrixPlot::isResultWindow() const
{
    return m_resultWindow || (m_plotNode && m_plotNode->isResultPlot());
}

// Like the overloads below, it passes the same sources to the centre model and both fixed models,
// which must agree for the table to line up. Only the centre model takes the colours, and models
// not yet created are skipped.
void MdiChildMatrixPlot::setTableData(QColor first, QColor second, NodeMatrix* p1, int c1, NodeMatrix* q1, int d1,
                                      NodeMatrix* p2, int c2, NodeMatrix* q2, int d2)
{
    if (m_resultModel)
        m_resultModel->setTwoSeriesColumns(first, second, p1, c1, q1, d1, p2, c2, q2, d2);
    if (m_resultFixHModel)
        m_resultFixHModel->setTwoSeriesColumns(p1, c1, q1, d1, p2, c2, q2, d2);
    if (m_resultFixVModel)
        m_resultFixVModel->setTwoSeriesColumns(p1, c1, q1, d1, p2, c2, q2, d2);
}

// The form for a single series, made of two matrices with an index each.
void MdiChildMatrixPlot::setTableData(QColor first, QColor second, NodeMatrix* p, int c, NodeMatrix* q, int d)
{
    if (m_resultModel)
        m_resultModel->setOneSeriesColumns(first, second, p, c, q, d);
    if (m_resultFixHModel)
        m_resultFixHModel->setOneSeriesColumns(p, c, q, d);
    if (m_resultFixVModel)
        m_resultFixVModel->setOneSeriesColumns(p, c, q, d);
}

// Here each series takes both of its indexes from one matrix.
void MdiChildMatrixPlot::setTableData(QColor first, QColor second, NodeMatrix* p1, int c1, int d1, NodeMatrix* p2,
                                      int c2, int d2)
{
    if (m_resultModel)
        m_resultModel->setTwoSeriesColumnPairs(first, second, p1, c1, d1, p2, c2, d2);
    if (m_resultFixHModel)
        m_resultFixHModel->setTwoSeriesColumnPairs(p1, c1, d1, p2, c2, d2);
    if (m_resultFixVModel)
        m_resultFixVModel->setTwoSeriesColumnPairs(p1, c1, d1, p2, c2, d2);
}

// Four matrices with an index each, where a single flag chooses rows or columns for all of them.
void MdiChildMatrixPlot::setTableData(QColor first, QColor second, bool byRows, NodeMatrix* m1, int i1,
                                      NodeMatrix* m2, int i2, NodeMatrix* m3, int i3, NodeMatrix* m4, int i4)
{
    if (m_resultModel)
        m_resultModel->setSeriesRowsOrColumns(first, second, byRows, m1, i1, m2, i2, m3, i3, m4, i4);
    if (m_resultFixHModel)
        m_resultFixHModel->setSeriesRowsOrColumns(byRows, m1, i1, m2, i2, m3, i3, m4, i4);
    if (m_resultFixVModel)
        m_resultFixVModel->setSeriesRowsOrColumns(byRows, m1, i1, m2, i2, m3, i3, m4, i4);
}

// As above, but each of the four matrices has its own flag, so rows of one can stand beside
// columns of another.
void MdiChildMatrixPlot::setTableData(QColor first, QColor second, bool r1, NodeMatrix* m1, int i1, bool r2,
                                      NodeMatrix* m2, int i2, bool r3, NodeMatrix* m3, int i3, bool r4,
                                      NodeMatrix* m4, int i4)
{
    if (m_resultModel)
        m_resultModel->setBiPlotRowsOrColumns(first, second, r1, m1, i1, r2, m2, i2, r3, m3, i3, r4, m4, i4);
    if (m_resultFixHModel)
        m_resultFixHModel->setBiPlotRowsOrColumns(r1, m1, i1, r2, m2, i2, r3, m3, i3, r4, m4, i4);
    if (m_resultFixVModel)
        m_resultFixVModel->setBiPlotRowsOrColumns(r1, m1, i1, r2, m2, i2, r3, m3, i3, r4, m4, i4);
}
