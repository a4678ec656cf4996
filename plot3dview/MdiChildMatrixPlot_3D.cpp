/*
 * Builds a window holding a 3-D graph and a table of the same plot node, and shows one of the two
 * at a time. The constructor wires node, graph and table together, and the ribbon page arrives
 * later through createRibbonGroups. A choice in the X, Y and Z boxes is stored in the node first
 * and then sent to the graph, so the node is the shared record of the indices. Changes of the
 * node's subset go to the three table models, and deletions may refill the boxes. Closing saves
 * the indices, deletes the graph and then removes the ribbon groups.
 */
#include "plot3dview/MdiChildMatrixPlot_3D.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>

#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/plot/PlotInterface.h"
#include "plot2d/view/PlotRibbonGroups.h"
#include "plot3d/MarkOP_3D.h"
#include "plot3dview/plot3D.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"
#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/models/MatrixFixedHSubTableViewModel.h"
#include "tables/models/MatrixFixedVSubTableViewModel.h"

using namespace KVB::Interfaces;

MdiChildMatrixPlot_3D::MdiChildMatrixPlot_3D(NodeBase* node) : MdiChild(node)
{
    // A null node or one of another type ends construction here or at the cast below. The window
    // then has no graph, table or plot node, which is why the slots test these pointers before
    // use.
    const int type = node ? node->GetNodeType() : 0;
    if (type != NodeType::SubSetPlot3D && type != NodeType::RowSetPlot3D && type != NodeType::ColSetPlot3D)
        return;
    m_plotNode = qobject_cast<NodeMatrixSubSetPlot_3D*>(node);
    if (!m_plotNode)
        return;
    m_plot3D = new plot3D(m_plotNode, this);
    m_centreModel = new MatrixFixedCSubTableViewModel(this);
    m_fixedColModel = new MatrixFixedVSubTableViewModel(this);
    m_fixedRowModel = new MatrixFixedHSubTableViewModel(this);
    m_tableView = new FreezeSubTabeView(m_centreModel, m_fixedColModel, m_fixedRowModel, this);

    // All three models get the same node, so the frozen column, the frozen row and the centre of
    // the table describe one subset.
    m_centreModel->setSubSet(m_plotNode);
    m_fixedColModel->setSubSet(m_plotNode);
    m_fixedRowModel->setSubSet(m_plotNode);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot3D);
    layout->addWidget(m_tableView);
    setLayout(layout);
    m_plot3D->show();
    m_tableView->hide();

    connect(m_plotNode, &NodeMatrixSubSet::signal_updateView, this, &MdiChildMatrixPlot_3D::slot_updateSubTab);
    connect(m_plot3D, &plot3D::showDataSignal, this, &MdiChildMatrixPlot_3D::showDataSlot);
    connect(m_tableView, &FreezeSubTabeView::showGraphicsSignal, this, &MdiChildMatrixPlot_3D::showGraphicsSlot);
    connect(m_plot3D, &plot3D::updateComboxXYZSignal, this, &MdiChildMatrixPlot_3D::updateComboxXYZSlot);
    connect(m_plotNode, &NodeMatrixSubSet::signal_deletedGUIDs, this, &MdiChildMatrixPlot_3D::slot_deletedGUIDs);
    // Tells fillComboxXYZ whether the boxes list rows or columns. It is set once here, and each
    // value except PlotColFirst counts as rows.
    m_axesAreRows = m_plotNode->getPlotRowColType() != PlotColFirst;
}

MdiChildMatrixPlot_3D::~MdiChildMatrixPlot_3D()
{
    // The graph (and with it the dialog, marking and menu) goes first: it
    // uses the node, which the table models only read.
    delete m_plot3D;
    // After a close m_plot3D is already null and its delete does nothing. The view is deleted
    // here, before the base destructors run, so it goes while the models it was built on still
    // exist.
    delete m_tableView;
}

// ---------------------------------------------------------------- ribbon

void MdiChildMatrixPlot_3D::createRibbonGroups(Qtitan::RibbonPage* page)
{
    // The page is held in a QPointer, which turns null if the page is destroyed first. Later code
    // therefore tests it before each use.
    m_ribbonPage = page;
    if (!m_plotNode || !page)
        return;
    m_objectGroup = page->addGroup(tr("Comments"));
    if (m_objectGroup) {
        // The actions are copied into members because they are greyed together at the end of this
        // method.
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
        m_zoomResetAction = z.reset;
        m_zoomBackAction = z.back;
        m_zoomForwardAction = z.forward;
        m_panAction = z.pan;
        connect(m_zoomRangeAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::zoomerActionSlot);
        connect(m_zoomResetAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::zoomerResetActionSlot);
        connect(m_zoomBackAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::zoomerBackActionSlot);
        connect(m_zoomForwardAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::zoomerForwardActionSlot);
        connect(m_panAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::zoomerPanActionSlot);
    }
    // For other curve types m_markGroup and its actions stay null, so the loops below test each
    // pointer.
    const int curveType = m_plotNode->getPlotCurveType();
    if (curveType == Plot3DScatter || curveType == Plot3DSurface)
        m_markGroup = page->addGroup(tr("Marking."));
    if (m_markGroup) {
        MarkOP_3D* mark = m_plot3D->markOP();
        // A result plot gets the marking actions but no box for the kind, and m_markKindCombo
        // stays null.
        if (!m_plotNode->isResultPlot()) {
            m_markKindCombo = new QComboBox;
            m_markKindCombo->addItems({tr("Mark Samples"), tr("Mark Variables")});
            m_markGroup->addWidget(m_markKindCombo);
            // Adding the items has already made index 0 current, before this connection exists.
            // Below, setCurrentIndex(1) is a real change and so reaches the marking object, while
            // setCurrentIndex(0) changes nothing and emits nothing.
            connect(m_markKindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), mark,
                    &MarkOP_3D::markSamplesOrVariablesChangedSlot);
            connect(m_markKindCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &MdiChildMatrixPlot_3D::markSamplesOrVariablesChangedSlot);
            const int concrete = m_plotNode->getConcretePlotType3D();
            // The kind of an inner plot follows from its points.
            if (concrete == 2) {
                // The kind is set before the box is disabled, and the disabled box still shows the
                // user which kind applies.
                m_markKindCombo->setCurrentIndex(1);
                m_markKindCombo->setEnabled(false);
            } else if (concrete == 3) {
                m_markKindCombo->setCurrentIndex(0);
                m_markKindCombo->setEnabled(false);
            } else {
                m_markKindCombo->setCurrentIndex(0);
            }
        }
        const PlotRibbonGroups::MarkActions k = PlotRibbonGroups::addMarkActions(m_markGroup);
        m_markOneByOneAction = k.oneByOne;
        m_markRectAction = k.rect;
        m_unmarkRectAction = k.unmarkRect;
        m_reverseMarkAction = k.reverse;
        m_unmarkAllAction = k.unmarkAll;
        // Marking that needs real work is connected to the marking object first and to this window
        // second, and Qt calls the slots in that order. The window's own slots are empty here, but
        // unmarkAll is virtual, so a subclass can act after the marks are gone.
        connect(m_markOneByOneAction, &QAction::triggered, mark, &MarkOP_3D::markOneByOneActionSlot);
        connect(m_markOneByOneAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::markOneByOneActionSlot);
        connect(m_markRectAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::markWithRectActionSlot);
        connect(m_unmarkRectAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::unmarkWithRectActionSlot);
        connect(m_reverseMarkAction, &QAction::triggered, mark, &MarkOP_3D::reverseMarkSlot);
        connect(m_reverseMarkAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::reverseMarkSlot);
        connect(m_unmarkAllAction, &QAction::triggered, mark, &MarkOP_3D::unmarkAllActionSlot);
        connect(m_unmarkAllAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::unmarkAllActionSlot);
        connect(m_unmarkAllAction, &QAction::triggered, this, &MdiChildMatrixPlot_3D::unmarkAll);
    }
    for (Qtitan::RibbonGroup* g : {m_objectGroup, m_zoomGroup, m_markGroup})
        if (g)
            g->setOptionButtonVisible(false);
    // Drawing, zooming and rectangle marking have no function in a 3-D
    // graph (the mouse turns and zooms it): their buttons are there, greyed.
    for (QAction* a : {m_lineAction, m_arrowAction, m_rectAction, m_ovalAction, m_textAction, m_selectAction,
                       m_zoomRangeAction, m_zoomResetAction, m_zoomBackAction, m_zoomForwardAction, m_panAction,
                       m_markRectAction, m_unmarkRectAction})
        if (a)
            a->setEnabled(false);
    // This comes last and decides for itself whether the plot gets the X, Y and Z boxes.
    createComboxXYZGroup();
}

// Groups this plot never received are null and are skipped.
void MdiChildMatrixPlot_3D::showRibbonGroups(bool show)
{
    for (Qtitan::RibbonGroup* g : {m_objectGroup, m_zoomGroup, m_markGroup, m_xyzGroup})
        if (g)
            g->setVisible(show);
}

// Can be called again at any time: the first call builds the group and the boxes, and later ones,
// such as from slot_deletedGUIDs, reuse them and only refill the lists.
void MdiChildMatrixPlot_3D::createComboxXYZGroup()
{
    if (!m_plotNode || !m_ribbonPage || m_plotNode->getPlotCurveType() != Plot3DScatter
        || m_plotNode->getExteriorPlotType() != 1)
        return;
    if (!m_xyzGroup) {
        m_xyzGroup = m_ribbonPage->addGroup(tr("X|Y|Z"));
        if (!m_xyzGroup)
            return;
        m_xyzGroup->setOptionButtonVisible(false);
    }
    // Noted before the boxes are made, so that the connections below are set up only on the first
    // pass. Connecting again on each refill would run the slot several times for one change.
    const bool created = !m_xCombo;
    if (!m_xCombo) {
        m_xCombo = new QComboBox;
        m_xyzGroup->addWidget(m_xCombo);
        m_xyzGroup->addSeparator();
    }
    if (!m_yCombo) {
        m_yCombo = new QComboBox;
        m_xyzGroup->addWidget(m_yCombo);
        m_xyzGroup->addSeparator();
    }
    if (!m_zCombo) {
        m_zCombo = new QComboBox;
        m_xyzGroup->addWidget(m_zCombo);
    }
    // On the first pass the boxes are filled while still unconnected, so building the lists
    // neither writes to the node nor redraws.
    fillComboxXYZ();
    if (created) {
        for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &MdiChildMatrixPlot_3D::indexXYZChangedSlot);
        connect(this, &MdiChildMatrixPlot_3D::indexXYZChangedSignal, m_plot3D, &plot3D::doWhenIndexXYZChanged);
    }
    // Runs after the connections are made, so that an index corrected for a short list also
    // reaches the node and the graph.
    applyShortListDefaults();
}

void MdiChildMatrixPlot_3D::fillComboxXYZ()
{
    // The node's indices are read first: clearing a connected box fires
    // indexXYZChangedSlot, which writes them.
    const int x = m_plotNode->getIndexX(), y = m_plotNode->getIndexY(), z = m_plotNode->getIndexZ();
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        c->clear();
    QStringList labels;
    const NodeMatrix* parent = m_plotNode->getParentMatrix();
    // Real names are used when the parent matrix has them. Otherwise the lines are numbered from
    // 1, so three selected rows give "R 1", "R 2" and "R 3" at box indices 0, 1 and 2.
    if (m_axesAreRows) {
        if (parent && !parent->getRowNames().isEmpty()) {
            m_plotNode->getSelectedRowNames(labels, 0);
        } else {
            for (int i = 1; i <= m_plotNode->getRowGUIDs().size(); ++i)
                labels << QStringLiteral("R %1").arg(i);
        }
    } else {
        if (parent && !parent->getColNames().isEmpty()) {
            m_plotNode->getSelectedColNames(labels, 0);
        } else {
            for (int i = 1; i <= m_plotNode->getColGUIDs().size(); ++i)
                labels << QStringLiteral("C %1").arg(i);
        }
    }
    // The names as the interface writes them ("PC 1" of a result); the
    // boxes choose by index.
    for (QString& label : labels)
        label = NodeText::shown(label);
    // The first item added to an empty box becomes current, so a connected box fires here too and
    // overwrites the node's indices. That is why the saved values are put back at the end.
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        c->addItems(labels);
    // Restoring draws nothing: the graph drew the saved lines itself.
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        c->blockSignals(true);
    // An index past the end of the list leaves its box with no selection (-1).
    m_xCombo->setCurrentIndex(x);
    m_yCombo->setCurrentIndex(y);
    m_zCombo->setCurrentIndex(z);
    for (QComboBox* c : {m_xCombo, m_yCombo, m_zCombo})
        c->blockSignals(false);
    // The signals were blocked while the boxes were restored, so the slot did not store these
    // values and they are written directly.
    m_plotNode->setIndexX(x);
    m_plotNode->setIndexY(y);
    m_plotNode->setIndexZ(z);
}

// Gives lists of two, one or no lines a fixed choice; longer lists keep what fillComboxXYZ
// restored. With two lines and saved indices 0, 1 and 2, the Z box was left at -1 and becomes 0.
// Only that change fires the slot, which stores 0, 1, 0 and tells the graph.
void MdiChildMatrixPlot_3D::applyShortListDefaults()
{
    // The three boxes hold the same labels, so the count of the X box stands for all.
    switch (m_xCombo->count()) {
    case 2:
        m_xCombo->setCurrentIndex(0);
        m_yCombo->setCurrentIndex(1);
        m_zCombo->setCurrentIndex(0);
        break;
    case 1:
        m_xCombo->setCurrentIndex(0);
        m_yCombo->setCurrentIndex(0);
        m_zCombo->setCurrentIndex(0);
        break;
    case 0:
        m_xCombo->setCurrentIndex(-1);
        m_yCombo->setCurrentIndex(-1);
        m_zCombo->setCurrentIndex(-1);
        break;
    default: break;
    }
}

// Answers the graph's request to rebuild the lists. Without boxes, as in a plot that has no X, Y
// and Z group or after removeGroups, there is nothing to do.
void MdiChildMatrixPlot_3D::updateComboxXYZSlot()
{
    if (!m_xCombo || !m_yCombo || !m_zCombo)
        return;
    fillComboxXYZ();
    applyShortListDefaults();
}

// Whichever box changed, all three indices are stored and sent. With 0, 1, 2 chosen and Y moved to
// 3, the node gets 0, 3, 2. The signal reads them back from the node, so the graph gets what the
// node holds.
void MdiChildMatrixPlot_3D::indexXYZChangedSlot()
{
    if (!m_plotNode || !m_xCombo || !m_yCombo || !m_zCombo)
        return;
    m_plotNode->setIndexX(m_xCombo->currentIndex());
    m_plotNode->setIndexY(m_yCombo->currentIndex());
    m_plotNode->setIndexZ(m_zCombo->currentIndex());
    emit indexXYZChangedSignal(m_plotNode->getIndexX(), m_plotNode->getIndexY(), m_plotNode->getIndexZ());
}

// ------------------------------------------------------------------ halves

void MdiChildMatrixPlot_3D::showDataSlot()
{
    if (!m_plot3D || !m_tableView)
        return;
    m_plot3D->hide();
    m_tableView->show();
    // The buttons on the plot page act on the graph, so the page is disabled while the table takes
    // its place.
    if (m_ribbonPage)
        m_ribbonPage->setEnabled(false);
    // Copies the node's dynamic property to the table each time the halves are swapped. If the
    // node has none, the invalid value removes the property from the view.
    m_tableView->setProperty("IsNeedGraphicalAction", m_plotNode->property("IsNeedGraphicalAction"));
}

// The reverse of showDataSlot, which also enables the ribbon page again.
void MdiChildMatrixPlot_3D::showGraphicsSlot()
{
    if (!m_plot3D || !m_tableView)
        return;
    m_plot3D->show();
    m_tableView->hide();
    if (m_ribbonPage)
        m_ribbonPage->setEnabled(true);
    m_tableView->setProperty("IsNeedGraphicalAction", m_plotNode->property("IsNeedGraphicalAction"));
}

// Gives the models the subset that came with the signal. A null subset is ignored, and the table
// keeps the one it had.
void MdiChildMatrixPlot_3D::slot_updateSubTab(NodeMatrixSubSet* subset)
{
    if (!subset)
        return;
    m_centreModel->setSubSet(subset);
    m_fixedColModel->setSubSet(subset);
    m_fixedRowModel->setSubSet(subset);
}

void MdiChildMatrixPlot_3D::slot_deletedGUIDs(QStringList, bool isRow)
{
    if (!m_plotNode)
        return;
    // With type 1 only deleted columns go on to refill the boxes, with type 0 only deleted rows;
    // another type refills for both.
    const int rowColType = m_plotNode->getPlotRowColType();
    // Deleted points leave the lines (and so the boxes) as they are.
    if ((isRow && rowColType == 1) || (!isRow && rowColType == 0))
        return;
    createComboxXYZGroup();
}

// --------------------------------------------------------------- lifecycle

void MdiChildMatrixPlot_3D::closeEvent(QCloseEvent* event)
{
    // The indices must be read before removeGroups, which clears the box pointers. A box that was
    // never made leaves its index in the node untouched.
    if (m_plotNode) {
        if (m_xCombo)
            m_plotNode->setIndexX(m_xCombo->currentIndex());
        if (m_yCombo)
            m_plotNode->setIndexY(m_yCombo->currentIndex());
        if (m_zCombo)
            m_plotNode->setIndexZ(m_zCombo->currentIndex());
    }
    // Deleting the graph also ends its signal connections, so taking the boxes away below cannot
    // call into it. The null pointer keeps the destructor from deleting it twice and makes
    // showDataSlot and showGraphicsSlot return at once.
    delete m_plot3D;
    m_plot3D = nullptr;
    removeGroups();
    MdiChild::closeEvent(event);
}

void MdiChildMatrixPlot_3D::removeGroups()
{
    if (!m_ribbonPage)
        return;
    // Takes the member by reference, so that the member itself becomes null and a second call
    // skips the group.
    auto drop = [&](Qtitan::RibbonGroup*& g) {
        if (g) {
            m_ribbonPage->removeGroup(g);
            g = nullptr;
        }
    };
    drop(m_objectGroup);
    // The boxes sit inside the groups, so their pointers are cleared before the group is removed.
    // A late signal then finds null pointers in indexXYZChangedSlot and updateComboxXYZSlot, and
    // both return.
    if (m_markGroup)
        m_markKindCombo = nullptr;
    drop(m_markGroup);
    if (m_xyzGroup)
        m_xCombo = m_yCombo = m_zCombo = nullptr;
    drop(m_xyzGroup);
    drop(m_zoomGroup);
}

void MdiChildMatrixPlot_3D::showEvent(QShowEvent* event)
{
    MdiChild::showEvent(event);
}
