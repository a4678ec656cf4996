/*
 * Lets the user pick nodes from the project tree into an ordered list of report items, each with a
 * text and a transpose flag. Items hold the node's GUID, not a pointer, and m_addedNodes mirrors
 * those GUIDs so that a node enters the list once. Adding an item moves the tree on to the next
 * eligible node, while removing one makes its node eligible again. The item text lives in the
 * editor while its item is current and is written back when another item becomes current. The
 * button states follow the number of items and the tree's current row.
 */
#include "report/dataReport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/MdiChild.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "projectmodel/ProjectTreeModel.h"
#include "report/reportFram.h"

using namespace KVB::Interfaces;

namespace {

// Resolves a file name inside the Qt resources: add_Btn.png becomes :/res/add_Btn.png.
QIcon resIcon(const char* file)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(file));
}

} // namespace

// Builds the widgets first, then fills the header from the preferences, makes the connections and
// adds the suggested items last. The model and the central tabs belong to the caller.
dataReport::dataReport(ProjectTreeModel* model, QTabWidget* centralTabs, QWidget* parent)
    : QDialog(parent), m_model(model), m_centralTabs(centralTabs)
{
    const QModelIndex first = m_model ? m_model->index(0, 0) : QModelIndex();
    // The project is the parent of the first top-level row. With a null model it stays null, and
    // findNode() then finds nothing.
    if (NodeBase* node = m_model ? m_model->nodeFromIndex(first) : nullptr)
        m_project = node->GetParent();
    if (m_project)
        m_projectName = m_project->GetName();

    m_tree = new QTreeView;
    m_tree->setModel(m_model);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumWidth(250);
    m_tree->setHeaderHidden(true);
    if (first.isValid()) {
        m_tree->expand(first);
        m_tree->setCurrentIndex(first);
    }

    m_add = new QPushButton(resIcon("add_Btn.png"), tr("Add"));
    m_remove = new QPushButton(resIcon("delete_Btn.png"), tr("Remove"));
    m_up = new QPushButton(resIcon("moveUp_Btn.png"), tr("Move up"));
    m_down = new QPushButton(resIcon("moveDown_Btn.png"), tr("Move down"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(b);
    buttons->addStretch();
    m_items = new QListWidget;
    m_transpose = new QCheckBox(tr("Data Transpose (to Table)"));
    m_description = new QTextEdit;
    // Display only: showMatrixDescribe() and moveOutOfTab() write its text.
    m_description->setEnabled(false);
    m_description->setFixedHeight(70);
    auto* infoBox = new QGroupBox(tr("Current Item Information"));
    auto* infoLayout = new QVBoxLayout(infoBox);
    infoLayout->addWidget(m_transpose);
    infoLayout->addWidget(m_description);
    auto* titleBox = new QGroupBox(tr("Current Item Title"));
    m_itemText = new QTextEdit;
    (new QVBoxLayout(titleBox))->addWidget(m_itemText);
    auto* side = new QVBoxLayout;
    side->addWidget(infoBox);
    side->addWidget(titleBox);
    side->addStretch();
    auto* itemsBox = new QGroupBox(tr("Report Items Selection"));
    auto* itemsLayout = new QHBoxLayout(itemsBox);
    itemsLayout->addLayout(buttons);
    itemsLayout->addWidget(m_items);
    itemsLayout->addLayout(side);

    auto* headerBox = new QGroupBox(tr("Report Header Setting."));
    auto* grid = new QGridLayout(headerBox);
    m_user = new QLineEdit;
    m_company = new QLineEdit;
    m_date = new QDateEdit(QDate::currentDate());
    m_purpose = new QLineEdit;
    m_remarks = new QLineEdit;
    grid->addWidget(new QLabel(tr("User Name")), 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(new QLabel(tr("Date")), 0, 2);
    grid->addWidget(m_date, 0, 3);
    grid->addWidget(new QLabel(tr("Company Name")), 1, 0);
    grid->addWidget(m_company, 1, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Purpose for Data Processing.")), 2, 0);
    grid->addWidget(m_purpose, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Remarks")), 3, 0);
    grid->addWidget(m_remarks, 3, 1, 1, 3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);

    m_status = new QLabel;
    m_ok = new QPushButton(resIcon("OK_Btn.png"), tr("OK"));
    m_cancel = new QPushButton(resIcon("Cancel_Btn.png"), tr("Cancel"));
    m_apply = new QPushButton(resIcon("apply_Btn.png"), tr("Apply"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_status, 1);
    buttonRow->addWidget(m_ok);
    buttonRow->addWidget(m_cancel);
    buttonRow->addWidget(m_apply);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(itemsBox);
    rightLayout->addWidget(headerBox);
    rightLayout->addLayout(buttonRow);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    (new QHBoxLayout(this))->addWidget(splitter);
    resize(1000, 450);
    setWindowTitle(tr("Report Generation"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // The dialog deletes itself when closed, so it has to be created on the heap and a caller must
    // not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);

    preference_reportSet* prefs = nodePreferenceValue::Instance()->getReportSet();
    m_user->setText(prefs->getUser());
    m_company->setText(prefs->getCompany());
    m_purpose->setText(prefs->getPurpose());
    m_remarks->setText(prefs->getRemark());
    // With an empty list there is nothing to remove, move or print. finishAdding() enables these
    // buttons, and moveOutOfTab() disables them again when the list runs empty; Add depends on the
    // tree instead.
    for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_ok, m_apply})
        b->setEnabled(false);

    // The scratch model keeps a raw pointer to the scratch project. The project is declared before
    // the model in the class, so the model is destroyed first.
    m_scratch = std::make_unique<NodeProject>(QString());
    m_scratchModel = std::make_unique<ProjectTreeModel>(m_scratch.get());
    m_scratchView = new QListView(this);
    m_scratchView->setModel(m_scratchModel.get());
    m_scratchView->hide();

    connect(m_add, &QPushButton::clicked, this, qOverload<>(&dataReport::moveItemIntoTab));
    // moveOutOfTab() hands over ownership of the item, so it is deleted here; with no current item
    // it returns null, which delete accepts.
    connect(m_remove, &QPushButton::clicked, this, [this] { delete moveOutOfTab(); });
    connect(m_up, &QPushButton::clicked, this, &dataReport::moveUpInTab);
    connect(m_down, &QPushButton::clicked, this, &dataReport::moveDownInTab);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt calls slots in the order of connection, so the report is written before accept() closes
    // the dialog.
    connect(m_ok, &QPushButton::clicked, this, &dataReport::print_report);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_apply, &QPushButton::clicked, this, &dataReport::print_report);
    connect(m_items, &QListWidget::currentItemChanged, this, &dataReport::addExplainInformation);
    connect(m_items, &QListWidget::itemPressed, this, &dataReport::showMatrixDescribe);
    connect(m_transpose, &QCheckBox::stateChanged, this, &dataReport::itemTranspostion);
    // setModel() creates the selection model, so this connection has to come after it; setting
    // another model on the tree would lose it.
    if (m_tree->selectionModel())
        connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &dataReport::slot_isDisableAddBtn);
    // The first row became current before the connection above existed, so the Add button gets its
    // initial state by a direct call.
    slot_isDisableAddBtn(m_tree->currentIndex());

    // Comes after the connections so that signals raised while items are added reach their slots.
    addSuggestedItems();
}

dataReport::~dataReport()
{
    // Plot windows and their pages are kept for the dialog's whole life and released here.
    qDeleteAll(m_plotWindows);
    qDeleteAll(m_plotPages);
    delete m_renderer;
    // The scratch model is destroyed with the members, before the base class deletes the child
    // widgets, so the view has to let go of it first. The tree is detached likewise from the model
    // it shares with the caller.
    m_scratchView->setModel(nullptr);
    m_tree->setModel(nullptr);
}

// Gives null for an empty GUID, a missing project or a node no longer in the tree, so callers must
// test the result.
NodeBase* dataReport::findNode(const QString& guid) const
{
    return m_project && !guid.isEmpty() ? m_project->FindNodeInWholeTree(guid) : nullptr;
}

// May change the caller's pointer even when the answer is false, because a favourite is replaced
// before the node behind it is tested. Callers that still need the original node should pass a
// copy.
bool dataReport::isEligible(NodeBase*& node) const
{
    if (!node)
        return false;
    const int type = node->GetNodeType();
    // The 3-D kinds are turned away before the general casts below, which might otherwise accept
    // them.
    if (type == NodeType::RowSetPlot3D || type == NodeType::ColSetPlot3D || type == NodeType::SubSetPlot3D)
        return false;
    if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(node); plot && plot->getPlotCurveType() == Plot3DSurface)
        return false;
    if (auto* favourite = qobject_cast<NodeProjectFavorites*>(node)) {
        node = favourite->getNode();
        if (!node)
            return false;
        // The referred node passes the same tests.
        return isEligible(node);
    }
    if (!qobject_cast<NodeMatrix*>(node) && !qobject_cast<NodeMatrixSubSet*>(node))
        return false;
    // Tested on the node behind a favourite, so a node already in the list is also refused through
    // its favourites.
    return !m_addedNodes.contains(node->GetGUID());
}

// Runs on each change of the tree's current row and after a removal, since both can change whether
// the row may be added.
void dataReport::slot_isDisableAddBtn(const QModelIndex& index)
{
    m_add->setEnabled(false);
    NodeBase* node = m_model ? m_model->nodeFromIndex(index) : nullptr;
    if (isEligible(node))
        m_add->setEnabled(true);
}

// Adds a given node with its own title and text, without reading the tree's selection. An empty
// title falls back to the node's name; a null or already listed node returns false.
bool dataReport::moveItemIntoTab(NodeBase* node, QString itemTitle, QString itemDetail)
{
    if (!node || m_addedNodes.contains(node->GetGUID()))
        return false;
    auto* item = new QListWidgetItem(NodeText::shown(itemTitle.isEmpty() ? node->GetName() : itemTitle));
    item->setData(GuidRole, node->GetGUID());
    item->setData(TransposeRole, false);
    // Stored before the item becomes current, because addExplainInformation() loads the editor
    // from this role.
    if (!itemDetail.isEmpty())
        item->setData(TextRole, itemDetail);
    // Must be recorded before finishAdding(), whose search for the next eligible row would
    // otherwise still count this node as free.
    m_addedNodes << node->GetGUID();
    m_items->addItem(item);
    // Making the item current writes the editor's text back to the previously current item, so
    // this comes before the editor is filled below.
    m_items->setCurrentItem(item);
    showMatrixDescribe(item);
    // The first item has no predecessor, so addExplainInformation() returns early and the editor
    // has to be filled here.
    m_itemText->setPlainText(itemDetail);
    finishAdding(item);
    return true;
}

// Adds the tree's current row. Only null and duplicate nodes are refused here; the kind tests of
// isEligible() are made when the Add button is set.
bool dataReport::moveItemIntoTab()
{
    const QModelIndex index = m_tree->currentIndex();
    NodeBase* node = index.isValid() && m_model ? m_model->nodeFromIndex(index) : nullptr;
    if (!node)
        return false;
    // Read before a favourite is resolved, so the item carries the name displayed in the tree
    // while its GUID is that of the node referred to.
    const QString title = m_model->data(index, Qt::DisplayRole).toString();
    if (auto* favourite = qobject_cast<NodeProjectFavorites*>(node))
        node = favourite->getNode();
    if (!node || m_addedNodes.contains(node->GetGUID()))
        return false;
    auto* item = new QListWidgetItem(title.isEmpty() ? NodeText::shown(node->GetName()) : title);
    item->setData(GuidRole, node->GetGUID());
    item->setData(TransposeRole, false);
    m_addedNodes << node->GetGUID();
    m_items->addItem(item);
    m_items->setCurrentItem(item);
    showMatrixDescribe(item);
    finishAdding(item);
    return true;
}

// Common end of both ways to add an item; the item must already be in the list and its GUID in
// m_addedNodes.
void dataReport::finishAdding(QListWidgetItem*)
{
    m_remove->setEnabled(true);
    advanceTree();
    updateMoveButtons();
    m_apply->setEnabled(true);
    m_ok->setEnabled(true);
}

// Order matters only from two items on.
void dataReport::updateMoveButtons()
{
    const bool several = m_items->count() >= 2;
    m_up->setEnabled(several);
    m_down->setEnabled(several);
}

// Walks down the visible rows from the current one to the next eligible node and selects it, so
// repeated clicks on Add go through the tree. If the end is reached, the current row stays where
// it was.
void dataReport::advanceTree()
{
    m_tree->setFocus();
    QModelIndex index = m_tree->currentIndex();
    while (index.isValid()) {
        index = m_tree->indexBelow(index);
        NodeBase* node = index.isValid() ? m_model->nodeFromIndex(index) : nullptr;
        if (!node)
            return;
        // indexBelow() sees only visible rows, so each row is expanded before the next step;
        // otherwise its children would be passed over.
        m_tree->expand(index);
        if (isEligible(node)) {
            // Changing the current row also triggers slot_isDisableAddBtn(), which sets the Add
            // button for the new node.
            m_tree->setCurrentIndex(index);
            m_tree->setFocus();
            return;
        }
    }
}

// Takes the current item out of the list and gives it to the caller, who must delete it or insert
// it again. Returns null if there is no current item.
QListWidgetItem* dataReport::moveOutOfTab()
{
    const int row = m_items->currentRow();
    if (row < 0)
        return nullptr;
    // The GUID has to go before the Add button is evaluated at the end, or the node would still
    // count as added.
    m_addedNodes.removeAll(m_items->currentItem()->data(GuidRole).toString());
    QListWidgetItem* taken = m_items->takeItem(row);
    // Taking a row makes a neighbour current if one is left, so the description has to follow it.
    if (QListWidgetItem* current = m_items->currentItem())
        showMatrixDescribe(current);
    else
        m_description->clear();
    if (m_items->count() == 0) {
        for (QPushButton* b : {m_remove, m_apply, m_ok, m_up, m_down})
            b->setEnabled(false);
    } else if (m_items->count() == 1) {
        m_up->setEnabled(false);
        m_down->setEnabled(false);
    }
    slot_isDisableAddBtn(m_tree->currentIndex());
    return taken;
}

void dataReport::moveUpInTab()
{
    moveInTab(-1);
}

void dataReport::moveDownInTab()
{
    moveInTab(1);
}

void dataReport::moveInTab(int step)
{
    // Read before the item is taken out, because that changes the current row.
    const int row = m_items->currentRow();
    QListWidgetItem* item = moveOutOfTab();
    if (!item)
        return;
    // The count is already one smaller here. With three items, moving the last one (row 2) down
    // gives 3, clamped to 2, so it returns to the end; moving row 0 up gives -1, clamped to 0.
    m_items->insertItem(qBound(0, row + step, m_items->count()), item);
    // moveOutOfTab() dropped the GUID, so it is recorded again; without this the same node could
    // be added twice.
    m_addedNodes << item->data(GuidRole).toString();
    m_items->setCurrentItem(item);
    // Taking out a sole item disabled these buttons, so they are enabled again now that the list
    // is not empty.
    m_remove->setEnabled(true);
    m_ok->setEnabled(true);
    m_apply->setEnabled(true);
    updateMoveButtons();
}

// Swaps the editor's text between items: the old item stores what was typed and the new one loads
// its own. Until this runs, an edit exists only in the editor and not in the item's TextRole.
void dataReport::addExplainInformation(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (!current || !previous)
        return;
    previous->setData(TextRole, m_itemText->toPlainText());
    m_itemText->setPlainText(current->data(TextRole).toString());
}

// Also runs when showMatrixDescribe() sets the box, and it writes to the current item. The item
// described must therefore be the current one, or its flag would land on another.
void dataReport::itemTranspostion(int state)
{
    if (QListWidgetItem* item = m_items->currentItem())
        item->setData(TransposeRole, state != 0);
}

// Looks the node up by GUID on each call. For a null item or a node not found, only the heading is
// shown.
void dataReport::showMatrixDescribe(QListWidgetItem* item)
{
    QString text = tr("Tables Added in the Report.");
    NodeBase* node = item ? findNode(item->data(GuidRole).toString()) : nullptr;
    // The lengths are the numbers of row and column GUIDs: a matrix of 12 rows and 5 columns shows
    // 12 and 5 after the labels.
    if (auto* matrix = qobject_cast<NodeMatrix*>(node)) {
        text += NodeText::shown(matrix->GetName()) + QStringLiteral("\n") + tr("Row Length")
                + QStringLiteral("%1").arg(matrix->getRowGUIDs().size()) + QStringLiteral("\n") + tr("Column Length")
                + QStringLiteral("%1").arg(matrix->getColGUIDs().size());
    } else if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(node)) {
        // Replaces the table heading instead of adding to it. Plots are tested before subsets, so
        // a node that passes both casts is described as a plot.
        text = tr("Plots Added in the Report.") + NodeText::shown(plot->GetName()) + QStringLiteral("\n");
    } else if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
        text += NodeText::shown(subset->GetName()) + QStringLiteral("\n") + tr("Row Length")
                + QStringLiteral("%1").arg(subset->getRowGUIDs().size()) + QStringLiteral("\n") + tr("Column Length")
                + QStringLiteral("%1").arg(subset->getColGUIDs().size());
    }
    m_description->setPlainText(text);
    if (item)
        m_transpose->setChecked(item->data(TransposeRole).toBool());
}

bool dataReport::addItemToTab()
{
    const QModelIndex index = m_tree->currentIndex();
    return index.isValid() && m_model && addItemToTab(m_model->nodeFromIndex(index));
}

// Puts a clone of a set or plot node into the scratch project, leaving the project tree and the
// report list as they are. Returns false for a null node, a type outside the range, a failed clone
// or a GUID already there.
bool dataReport::addItemToTab(NodeBase* node)
{
    if (auto* favourite = qobject_cast<NodeProjectFavorites*>(node))
        node = favourite->getNode();
    if (!node || node->GetNodeType() < NodeType::RowSet || node->GetNodeType() > NodeType::SubSetPlot)
        return false;
    NodeBase* clone = node->Clone();
    if (!clone)
        return false;
    for (NodeBase* child : m_scratch->GetChildren())
        if (child->GetGUID() == clone->GetGUID()) {
            // The clone has not been handed to the scratch project yet, so it must be deleted
            // here.
            delete clone;
            return false;
        }
    m_scratchModel->beginResetModel();
    m_scratch->PushBackChildNode(clone);
    m_scratchModel->endResetModel();
    return true;
}

// Expects ascending indices, since a run grows only while the next index is exactly one higher. A
// repeated index starts a new run, so 4, 4 gives "5; 5; "; an empty column gives an empty text.
QString dataReport::indexRangeText(const arma::Col<unsigned int>& indices)
{
    QString text;
    arma::uword i = 0;
    while (i < indices.n_elem) {
        arma::uword j = i;
        // For 0, 1, 2, 5 the first pass stops at j = 2 and writes "1-3; "; the next starts at
        // position 3, finds no successor and writes "6; ".
        while (j + 1 < indices.n_elem && indices[j + 1] == indices[j] + 1)
            ++j;
        if (j == i)
            text += QStringLiteral("%1; ").arg(indices[i] + 1);
        else
            text += QStringLiteral("%1-%2; ").arg(indices[i] + 1).arg(indices[j] + 1);
        // Continues behind the run just written, so no index is written twice and the loop always
        // advances.
        i = j + 1;
    }
    return text;
}
