/*
 * Shows the project tree and turns clicks, keys and menu choices into work on the current node. An
 * index's internal pointer is the node itself, which is how the methods get from the view to the
 * data. The context menu is built anew for each right click; its slots read currentNode() when
 * triggered and either hand the node to a helper (m_commands, m_dataCommands, m_ranges) or emit a
 * signal for other parts. Which branches are open is recorded in the nodes, because a model reset
 * wipes the view's own record; changeTree therefore ends by applying those flags again.
 */
#include "project/ProjectTreeView.h"
#include "project/MethodActionSource.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "project/MatrixTextExport.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// Builds a resource path from the bare file name: "plot_Line.png" becomes ":/res/plot_Line.png".
QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

} // namespace

ProjectTreeView::ProjectTreeView(QWidget* parent)
    : QTreeView(parent)
{
    // With no edit triggers, a double click or key does not start an editor, which leaves both
    // free for opening a node; renaming starts through edit() instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeView::clicked, this, &ProjectTreeView::on_clicked);
    connect(this, &QTreeView::collapsed, this, &ProjectTreeView::on_collapsed);
    connect(this, &QTreeView::expanded, this, &ProjectTreeView::on_expanded);
}

ProjectTreeModel* ProjectTreeView::treeModel() const
{
    // Null both without a model and with a model of another class, so callers have to check.
    return qobject_cast<ProjectTreeModel*>(model());
}

NodeBase* ProjectTreeView::currentNode() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? static_cast<NodeBase*>(i.internalPointer()) : nullptr;
}

// The change runs even when there is no tree model. Indexes taken before the call are invalid
// after it, so a node has to be looked up again, for instance by GUID as expand_item does.
void ProjectTreeView::changeTree(const std::function<void()>& change)
{
    ProjectTreeModel* m = treeModel();
    if (m)
        m->beginResetModel();
    change();
    if (m)
        m->endResetModel();
    collapse_expand_item();
}

// ---------------------------------------------------------------- expansion

void ProjectTreeView::on_expanded(const QModelIndex& index)
{
    // Kept in the node, so that the state outlives a reset of the model.
    if (auto* n = static_cast<NodeBase*>(index.internalPointer()))
        n->setExpanded(true);
}

void ProjectTreeView::on_collapsed(const QModelIndex& index)
{
    if (auto* n = static_cast<NodeBase*>(index.internalPointer()))
        n->setExpanded(false);
}

void ProjectTreeView::collapse_expand_item()
{
    if (!model())
        return;
    try {
        // Walks the visible rows from the top. Each row is set before indexBelow is asked, so the
        // children of a branch just opened come next, while those of a closed one are passed over
        // and keep their flags. With A open, its child A1 closed, and B after A, the walk visits
        // A, A1, B.
        QModelIndex i = model()->index(0, 0);
        while (i.isValid()) {
            if (auto* n = static_cast<NodeBase*>(i.internalPointer()))
                setExpanded(i, n->isExpanded());
            i = indexBelow(i);
        }
    } catch (...) {
    }
}

void ProjectTreeView::reveal(const QModelIndex& index)
{
    // Opens the index itself and all its ancestors. The flag is set here as well, so that the path
    // stays open at the next collapse_expand_item whether or not expand() sent its signal.
    for (QModelIndex p = index; p.isValid(); p = p.parent()) {
        expand(p);
        if (auto* n = static_cast<NodeBase*>(p.internalPointer()))
            n->setExpanded(true);
    }
    scrollTo(index);
    // Making the index current goes through currentChanged, so listeners are told of the node as
    // if the user had moved to it.
    setCurrentIndex(index);
}

// Checks all rows of this level before going into any of them: with A and B at the top, a search
// for B ends without entering A. Needs a tree model, which expand_item makes sure of.
bool ProjectTreeView::findAndReveal(const QModelIndex& parent, const QString& guid)
{
    ProjectTreeModel* m = treeModel();
    const int rows = m->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        auto* n = static_cast<NodeBase*>(i.internalPointer());
        if (n && n->GetGUID() == guid) {
            reveal(i);
            return true;
        }
    }
    for (int r = 0; r < rows; ++r) {
        const QModelIndex i = m->index(r, 0, parent);
        if (i.isValid() && i.internalPointer() && findAndReveal(i, guid))
            return true;
    }
    return false;
}

void ProjectTreeView::expand_item(const QString& guid)
{
    if (!treeModel() || guid.isEmpty())
        return;
    // The invalid index stands for the top of the tree. If no node has the GUID, nothing in the
    // view changes.
    findAndReveal(QModelIndex(), guid);
}

void ProjectTreeView::edit(const QModelIndex& index)
{
    QTreeView::edit(index);
}

void ProjectTreeView::on_clicked(const QModelIndex& index)
{
    // A click on the node that is already current causes no currentChanged, so it is announced
    // from here. A click on another node is announced twice, and receivers must cope with that.
    if (index.isValid())
        emit currentNodeChanged(static_cast<NodeBase*>(index.internalPointer()));
}

void ProjectTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // Covers moves by keyboard and by code. An invalid index is not announced, so listeners keep
    // the node they had.
    if (current.isValid() && current.internalPointer())
        emit currentNodeChanged(static_cast<NodeBase*>(current.internalPointer()));
}

bool ProjectTreeView::openNode(NodeBase* node)
{
    // The answer is what a receiver leaves in opened during the emit. Without a receiver it stays
    // false, and the key or double click gets its usual QTreeView handling.
    bool opened = false;
    if (node)
        emit signal_openNode(node, opened);
    return opened;
}

void ProjectTreeView::keyPressEvent(QKeyEvent* event)
{
    // openNode comes last because calling it already opens the node; the key and the editing state
    // have to be settled first, so that a Return meant for an open editor opens nothing.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && openNode(currentNode())) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ProjectTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // When the node was opened the base class is not called, so the same double click does not
    // also expand or collapse the branch.
    if (event->button() == Qt::LeftButton && index.isValid() && index == currentIndex()
        && openNode(static_cast<NodeBase*>(index.internalPointer()))) {
        event->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- context menu

bool ProjectTreeView::hasReceiver(const char* signal) const
{
    // Looks the signal up by its text, so the SIGNAL() strings in createContextMenu must match the
    // declarations, namespaces included. A signature that is not found counts no receivers, and
    // its menu entry stays grey.
    return receivers(signal) > 0;
}

void ProjectTreeView::addPlotMenu(QMenu* menu)
{
    QMenu* plot = menu->addMenu(tr("Plot"));
    struct Entry
    {
        QString text;
        const char* icon;
        void (ProjectTreeView::*slot)();
        int curveType;
    };
    // The icon, slot and curve type of an entry belong together; the type here decides whether it
    // is enabled, the slot which type is sent.
    const Entry entries[] = {
        {tr("Line"), "plot_Line.png", &ProjectTreeView::slot_PlotLine, PlotLine},
        {tr("Scatter"), "plot_Scatter.png", &ProjectTreeView::slot_PlotScatter, PlotScatter},
        {tr("Stick"), "plot_Stick.png", &ProjectTreeView::slot_PlotStick, PlotStick},
        {tr("Area"), "plot_Area.png", &ProjectTreeView::slot_PlotArea, PlotArea},
        {tr("Bar"), "plot_Bar.png", &ProjectTreeView::slot_PlotBar, PlotBar},
        {tr("3D Scatter"), "plot_3DScatter.png", &ProjectTreeView::slot_Plot3DScatter, Plot3DScatter},
        {tr("3D Surface"), "plot_3DSurface.png", &ProjectTreeView::slot_Plot3DSurface, Plot3DSurface},
    };
    for (const Entry& e : entries) {
        QAction* a = plot->addAction(resIcon(e.icon), e.text);
        // Needs both a receiver for plots and a type that receiver draws. If m_plotTypes holds
        // PlotLine and PlotBar, Line and Bar are enabled and the other five are grey.
        a->setEnabled(m_plotEnabled && m_plotTypes.contains(e.curveType));
        connect(a, &QAction::triggered, this, e.slot);
    }
}

// The menu has no parent, so the caller deletes it. Without a node it comes back empty.
QMenu* ProjectTreeView::createContextMenu(NodeBase* node)
{
    auto* menu = new QMenu;
    if (!node)
        return menu;
    // The slots are not given node: they ask for currentNode() when triggered. The menu is
    // therefore right only for the node that is current while it is open.
    auto add = [menu, this](const QString& text, void (ProjectTreeView::*slot)(), bool enabled = true) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    add(tr("Delete"), &ProjectTreeView::on_action_delete, node->GetDeleteEditAble());
    if (!qobject_cast<NodeProjectFavorites*>(node) && !qobject_cast<NodeFoldProjectFavorites*>(node))
        add(tr("Rename"), &ProjectTreeView::on_action_rename, node->GetNameEditAble());
    add(tr("Search Node"), &ProjectTreeView::on_action_SearchNode);

    const bool ownRoot = node->GetCurrentRootNode() == node;
    // The first class that fits decides the rest of the menu, so a derived class has to be tested
    // before its base. A node of none of these classes, such as a plain folder, keeps just the
    // common entries above.
    if (qobject_cast<NodeModelX*>(node)) {
        if (ownRoot)
            add(tr("Save"), &ProjectTreeView::on_action_SaveThisNode);
        add(tr("Modify Model"), &ProjectTreeView::on_action_modifyModel,
            hasReceiver(SIGNAL(signal_modifyModel(KVB::Interfaces::NodeBase*))));
        // Validation, prediction and transfer of this model.
        if (m_mainWindowLink)
            menu->addActions(m_mainWindowLink->modelActions(node));
    } else if (qobject_cast<NodeFoldProjectFavorites*>(node)) {
        // The action data tells the two entries apart in their shared slot. sortFavorites compares
        // these exact strings, so they stay untranslated.
        add(tr("Sorted by Name"), &ProjectTreeView::slot_sortFavoriteNode)->setData(QStringLiteral("Sort With Name"));
        add(tr("Sorted by Time"), &ProjectTreeView::slot_sortFavoriteNode)
            ->setData(QStringLiteral("Sort With Create Time"));
    } else if (qobject_cast<NodeMatrixSubSetPlot_3D*>(node)) {
        // Tested before the 2-D plots, whose class the 3-D plots extend.
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        addPlotMenu(menu);
    } else if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(node)) {
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        // The 3-D modes draw no QwtPlot to print.
        const int curveType = plot->getPlotCurveType();
        add(tr("Save as PDF File"), &ProjectTreeView::slot_plotExportToPDF,
            hasReceiver(SIGNAL(signal_plotExportToPDF(KVB::Interfaces::NodeBase*)))
                && curveType != KVB::Interfaces::Plot3DScatter && curveType != KVB::Interfaces::Plot3DSurface);
        // Result plots and second plots are not offered another curve type.
        if (!plot->isResultPlot() && !plot->isSecondPlot())
            addPlotMenu(menu);
    } else if (qobject_cast<NodeBatchTreatment*>(node)) {
        add(tr("Modify Batch"), &ProjectTreeView::on_action_modifyBatch,
            hasReceiver(SIGNAL(signal_modifyBatch(KVB::Interfaces::NodeBatchTreatment*))));
        add(tr("Apply Batch"), &ProjectTreeView::on_action_applyBatch,
            hasReceiver(SIGNAL(signal_applyBatch(KVB::Interfaces::NodeBatchTreatment*))));
    } else if (qobject_cast<NodeMatrix*>(node) || qobject_cast<NodeMatrixSubSet*>(node)) {
        // Sets share this branch with matrices, but adding data and pasting or defining ranges are
        // offered for a matrix only.
        const bool matrix = qobject_cast<NodeMatrix*>(node) != nullptr;
        if (ownRoot)
            add(tr("Save"), &ProjectTreeView::on_action_SaveThisNode);
        add(tr("Add to Favorites"), &ProjectTreeView::slot_addToFavorites);
        addMethodMenus(menu);
        addPlotMenu(menu);
        if (matrix)
            add(tr("Add Data"), &ProjectTreeView::slot_addData,
                hasReceiver(SIGNAL(signal_addData(KVB::Interfaces::NodeMatrix*))));
        add(tr("Check Data Invalidity"), &ProjectTreeView::slot_checkData);
        add(tr("Duplicate Data"), &ProjectTreeView::slot_duplicateMatrix);
        add(tr("Save as txt File"), &ProjectTreeView::slot_exportToASCII);
        add(tr("Save as csv File"), &ProjectTreeView::slot_exportToCSV);
        add(tr("Add to Database"), &ProjectTreeView::slot_importToDatabase,
            hasReceiver(SIGNAL(signal_importToDatabase(arma::mat, QStringList, QString, QString, bool))));
        add(tr("Copy Range"), &ProjectTreeView::slot_getRowsColumnsRange);
        if (matrix) {
            add(tr("Paste Range"), &ProjectTreeView::slot_setRowsColumnsRange);
            add(tr("Range Define"), &ProjectTreeView::slot_RangeDefine);
        }
    }
    return menu;
}

void ProjectTreeView::mousePressEvent(QMouseEvent* event)
{
    // Comes first because the base class makes the pressed node current, and the menu is built for
    // the current node.
    QTreeView::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    // Goes out on every right press, before the menu opens and even when the press hit empty
    // space.
    emit signal_leftMouseClicked();
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !indexAt(event->pos()).isValid() || !current.internalPointer())
        return;
    QMenu* menu = createContextMenu(static_cast<NodeBase*>(current.internalPointer()));
    // exec() returns after the chosen slot has run. That slot may have deleted the node, so
    // nothing after this line may use it.
    menu->exec(QCursor::pos());
    delete menu;
}

// ---------------------------------------------------------------- tree commands

void ProjectTreeView::on_action_delete()
{
    m_commands.remove(currentNode());
}

void ProjectTreeView::on_action_rename()
{
    const QModelIndex i = currentIndex();
    if (i.isValid())
        edit(i);
}

void ProjectTreeView::on_action_SearchNode()
{
    m_commands.search(currentNode());
}

void ProjectTreeView::on_action_SaveThisNode()
{
    m_commands.saveAsProject(currentNode());
}

void ProjectTreeView::slot_addToFavorites()
{
    m_commands.addToFavorites(currentNode());
}

void ProjectTreeView::slot_sortFavoriteNode()
{
    // sender() is the action that was triggered; a call from anything else is ignored.
    if (auto* action = qobject_cast<QAction*>(sender()))
        m_commands.sortFavorites(action->data().toString());
}

void ProjectTreeView::slot_duplicateMatrix()
{
    m_commands.duplicate(currentNode());
}

// ---------------------------------------------------------------- data commands

void ProjectTreeView::slot_checkData()
{
    m_dataCommands.checkData(currentNode());
}

bool ProjectTreeView::exportToText(const QString& fileName, const QString& sChar, NodeMatrix* m, QString* error)
{
    return MatrixTextExport::write(fileName, sChar, m, error);
}

bool ProjectTreeView::exportToText(const QString& fileName, const QString& sChar, NodeMatrixSubSet* s,
                                   QString* error)
{
    return MatrixTextExport::write(fileName, sChar, s, error);
}

void ProjectTreeView::slot_exportToASCII()
{
    // The two exports differ only in filter, extension and separator: a tab here, a comma for csv.
    m_dataCommands.exportToFile(currentNode(), tr("Txt files (*.txt)"), QStringLiteral(".txt"), QStringLiteral("\t"));
}

void ProjectTreeView::slot_exportToCSV()
{
    m_dataCommands.exportToFile(currentNode(), tr("Excel files (*.csv)"), QStringLiteral(".csv"), QStringLiteral(","));
}

// ---------------------------------------------------------------- ranges

void ProjectTreeView::slot_getRowsColumnsRange()
{
    m_ranges.copy(currentNode());
}

void ProjectTreeView::slot_setRowsColumnsRange()
{
    m_ranges.paste(currentNode());
}

void ProjectTreeView::slot_RangeDefine()
{
    m_ranges.define(currentNode());
}

// ---------------------------------------------------------------- signals to other parts

void ProjectTreeView::on_action_modifyModel()
{
    NodeBase* node = currentNode();
    if (node && treeModel())
        emit signal_modifyModel(node);
}

void ProjectTreeView::on_action_modifyBatch()
{
    // The cast gives null for no current node as well as for one of another class, so one test
    // covers both.
    if (auto* batch = qobject_cast<NodeBatchTreatment*>(currentNode()))
        emit signal_modifyBatch(batch);
}

void ProjectTreeView::on_action_applyBatch()
{
    if (auto* batch = qobject_cast<NodeBatchTreatment*>(currentNode()))
        emit signal_applyBatch(batch);
}

// This and the slots below all emit plotLine, with the curve type as its argument; a receiver has
// to tell the plots apart by that value.
void ProjectTreeView::slot_PlotLine() { emit plotLine(KVB::Interfaces::PlotLine); }
void ProjectTreeView::slot_PlotScatter() { emit plotLine(KVB::Interfaces::PlotScatter); }
void ProjectTreeView::slot_PlotStick() { emit plotLine(KVB::Interfaces::PlotStick); }
void ProjectTreeView::slot_PlotArea() { emit plotLine(KVB::Interfaces::PlotArea); }
void ProjectTreeView::slot_PlotBar() { emit plotLine(KVB::Interfaces::PlotBar); }
void ProjectTreeView::slot_Plot3DScatter() { emit plotLine(KVB::Interfaces::Plot3DScatter); }
void ProjectTreeView::slot_Plot3DSurface() { emit plotLine(KVB::Interfaces::Plot3DSurface); }
void ProjectTreeView::slot_PlotSpectrogram() { emit plotLine(KVB::Interfaces::PlotImage); }

void ProjectTreeView::slot_addData()
{
    if (auto* matrix = qobject_cast<NodeMatrix*>(currentNode()))
        emit signal_addData(matrix);
}

void ProjectTreeView::slot_importToDatabase()
{
    NodeBase* node = currentNode();
    arma::mat data;
    QStringList guids;
    bool hasX = false;
    // Nothing is sent unless databaseRows succeeds in filling the rows, their GUIDs and hasX.
    if (!MatrixDataCommands::databaseRows(node, &data, &guids, &hasX))
        return;
    emit signal_importToDatabase(data, guids, QStringLiteral("The Basic Table"), node->GetName(), hasX);
    // Sent second, so that directly connected receivers of the import are done before others
    // refresh their data.
    emit updateBaseDataSignal();
}

void ProjectTreeView::slot_plotExportToPDF()
{
    if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(currentNode()))
        emit signal_plotExportToPDF(plot);
}

// ---------------------------------------------------------------- method sub-menus

void ProjectTreeView::addMethodMenus(QMenu* menu)
{
    // The actions come from the main window link; without one, the menu gets no method entries at
    // all.
    if (!m_mainWindowLink)
        return;
    QMenu* partition = menu->addMenu(tr("Sample Partition"));
    // addActions does not take ownership, so the actions survive when mousePressEvent deletes the
    // menu.
    partition->addActions(m_mainWindowLink->samplePartitionActions());
    QMenu* pretreat = menu->addMenu(tr("Data Pre-processing"));
    pretreat->addActions(m_mainWindowLink->pretreatActions());
    const QList<QAction*> varSel = m_mainWindowLink->varSelActions();
    // This sub-menu and the next are left out when they would be empty; the two above are added
    // regardless.
    if (!varSel.isEmpty())
        menu->addMenu(tr("Variable Selection"))->addActions(varSel);
    const QList<QAction*> modeling = m_mainWindowLink->modelingActions();
    if (!modeling.isEmpty())
        menu->addMenu(tr("Modeling"))->addActions(modeling);
}
