/*
 * Keeps two method lists side by side: a catalogue tree to pick from and an editable list of
 * chosen commands, with a parameter panel for the current one. Commands enter the list as clones,
 * from a batch in refill or from the catalogue in appendCurrent, and arrange clones them back into
 * a batch. Edits of the list drop the panel first, then change the nodes between beginResetModel
 * and endResetModel. The reset leaves the view without a current row, so a row has to be selected
 * afterwards. build must run before the other calls, and detachViews ends the use of both models.
 */
#include "modeling/ModelModifyMethods.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "project/MethodsNodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

QIcon methodsTabIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

} // namespace

ModelModifyMethods::ModelModifyMethods() = default;

// Defined here because the header only forward-declares the node classes, and unique_ptr needs the
// complete types to delete them.
ModelModifyMethods::~ModelModifyMethods() = default;

QWidget* ModelModifyMethods::build(CommonOPAboutBatch* common)
{
    m_common = common;
    {
        // The helper goes at the end of this block, but the project it made stays: m_catalogue
        // takes it over and deletes it.
        MethodsNodeProject catalogue(false);
        m_catalogue.reset(catalogue.project());
    }
    m_methods = std::make_unique<NodeProject>(QStringLiteral("Selected Methods"));
    // Neither model gets a Qt parent, so detachViews has to delete them.
    m_catalogueModel = new ProjectTreeModel(m_catalogue.get());
    m_methodModel = new ProjectTreeModel(m_methods.get());

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    m_catalogueView = new QTreeView(splitter);
    m_catalogueView->setHeaderHidden(true);
    m_catalogueView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_catalogueView->setModel(m_catalogueModel);
    m_catalogueView->expand(m_catalogueModel->index(0, 0, QModelIndex()));

    auto* right = new QWidget(splitter);
    auto* column = new QVBoxLayout(right);
    auto* listGroup = new QGroupBox(tr("Marked or Unmarked Sample/Variable Selection"), right);
    auto* listRow = new QHBoxLayout(listGroup);
    auto* buttonColumn = new QVBoxLayout;
    m_add = new QPushButton(methodsTabIcon("add_Btn.png"), tr("Add"), listGroup);
    m_remove = new QPushButton(methodsTabIcon("delete_Btn.png"), tr("Remove"), listGroup);
    m_up = new QPushButton(methodsTabIcon("moveUp_Btn.png"), tr("Move up"), listGroup);
    m_down = new QPushButton(methodsTabIcon("moveDown_Btn.png"), tr("Move down"), listGroup);
    // The buttons start disabled, since the list is still empty and no catalogue entry has been
    // judged yet.
    for (QPushButton* b : {m_add, m_remove, m_up, m_down}) {
        b->setEnabled(false);
        buttonColumn->addWidget(b);
    }
    buttonColumn->addStretch();
    m_methodView = new QListView(listGroup);
    m_methodView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_methodView->setModel(m_methodModel);
    listRow->addLayout(buttonColumn);
    listRow->addWidget(m_methodView, 1);
    column->addWidget(listGroup);

    m_panelHost = new QWidget(right);
    auto* hostLayout = new QHBoxLayout(m_panelHost);
    hostLayout->setSpacing(0);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panelHost);

    auto* infoGroup = new QGroupBox(tr("Information"), right);
    infoGroup->setFixedHeight(45);
    auto* infoLayout = new QHBoxLayout(infoGroup);
    m_info = new QLabel(infoGroup);
    m_info->setAlignment(Qt::AlignCenter);
    infoLayout->addWidget(m_info);
    column->addWidget(infoGroup);

    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 400});
    return splitter;
}

void ModelModifyMethods::detachViews()
{
    // The views must still exist here and let go of the models before these are deleted; the node
    // trees are members and outlive both. The model pointers are null afterwards, so the list must
    // not be refilled or edited any more.
    m_methodView->setModel(nullptr);
    m_catalogueView->setModel(nullptr);
    delete m_methodModel;
    delete m_catalogueModel;
    m_methodModel = nullptr;
    m_catalogueModel = nullptr;
}

void ModelModifyMethods::clearPanel()
{
    // Deleting the panel also takes it out of the host layout. Without a panel this does nothing,
    // so callers need not check.
    delete m_panel;
    m_panel = nullptr;
}

void ModelModifyMethods::refill(NodeBatchTreatment* batch)
{
    // The panel was made for a command that is about to leave the list, so it has to go before the
    // nodes do.
    clearPanel();
    m_methodModel->beginResetModel();
    m_methods->RemoveAllChildren();
    for (NodeBase* c : batch->GetChildren())
        m_methods->PushBackChildNode(c->Clone());
    m_methodModel->endResetModel();
    const bool any = !m_methods->GetChildren().isEmpty();
    m_remove->setEnabled(any);
    selectRow(any ? 0 : -1);
}

void ModelModifyMethods::selectRow(int row)
{
    // A negative row gives an invalid index, which clears the selection and leaves the panel area
    // empty.
    const QModelIndex index = row >= 0 ? m_methodModel->index(row, 0, QModelIndex()) : QModelIndex();
    m_methodView->setCurrentIndex(index);
    showPanel(index);
    // showPanel returns early without a current method, so the move buttons are brought up to date
    // here for the empty list too.
    updateMoveButtons();
}

void ModelModifyMethods::updateMoveButtons()
{
    CommonOPAboutBatch::updateMoveUpDownButtons(m_methodView->currentIndex(), m_up, m_down, m_methods.get());
}

void ModelModifyMethods::showPanel(const QModelIndex& current)
{
    clearPanel();
    auto* node = current.isValid() ? static_cast<NodeBase*>(current.internalPointer()) : nullptr;
    // With no current method the old panel is already gone, while the information text stays as it
    // was.
    if (!node)
        return;
    m_info->clear();
    m_panel = m_common->createParaWidget(node);
    if (m_panel)
        m_panelHost->layout()->addWidget(m_panel);
    updateMoveButtons();
}

void ModelModifyMethods::updateAddButton(const QModelIndex& index, bool hasBatch)
{
    // Add goes off first, so the early return below leaves it disabled.
    m_add->setEnabled(false);
    if (!hasBatch || !index.isValid())
        return;
    CommonOPAboutBatch::updateAddButton(index, m_add, m_info, m_methods.get());
}

bool ModelModifyMethods::appendCurrent(bool hasBatch)
{
    const QModelIndex index = m_catalogueView->currentIndex();
    auto* node = index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
    if (!node || !hasBatch)
        return false;
    clearPanel();
    m_methodModel->beginResetModel();
    // The catalogue keeps its own entry and a clone joins the end of the list. Choosing the row to
    // show is left to the caller.
    m_methods->PushBackChildNode(node->Clone());
    m_methodModel->endResetModel();
    m_remove->setEnabled(true);
    return true;
}

void ModelModifyMethods::selectNextAddable()
{
    QModelIndex index = m_catalogueView->currentIndex();
    if (!index.isValid()) {
        m_add->setEnabled(false);
        return;
    }
    // indexBelow walks visible rows, so an entry is expanded before the step to the next one;
    // otherwise its children would be skipped. The search starts below the current entry, does not
    // wrap round, and leaves the cursor in place when nothing further down passes the check.
    for (index = m_catalogueView->indexBelow(index); index.isValid(); index = m_catalogueView->indexBelow(index)) {
        m_catalogueView->expand(index);
        auto* node = static_cast<NodeBase*>(index.internalPointer());
        if (!node)
            return;
        if (CommonOPAboutBatch::checkMethodToAdd(node, m_methods.get()) == 0) {
            m_catalogueView->setCurrentIndex(index);
            return;
        }
    }
}

bool ModelModifyMethods::removeCurrent(int& nextRow)
{
    // Without a current method the row is -1, which the check below turns away.
    const int row = m_methodView->currentIndex().row();
    const QList<NodeBase*> children = m_methods->GetChildren();
    if (row < 0 || row >= children.size())
        return false;
    clearPanel();
    m_methodModel->beginResetModel();
    // A panel may still refer to the command; it lives until the dialog goes.
    m_removed.emplace_back(m_methods->takeChildNode(children[row]));
    m_methodModel->endResetModel();
    // children was read before the removal, hence the minus one. The command that follows becomes
    // current, or the new last one: with three commands, removing row 2 gives min(2, 1) = 1, and
    // removing row 0 gives 0.
    const int left = children.size() - 1;
    m_remove->setEnabled(left > 0);
    nextRow = left == 0 ? -1 : std::min(row, left - 1);
    return true;
}

void ModelModifyMethods::moveUp()
{
    const int r = m_methodView->currentIndex().row();
    const QList<NodeBase*> children = m_methods->GetChildren();
    if (r <= 0 || r >= children.size())
        return;
    clearPanel();
    m_methodModel->beginResetModel();
    m_methods->InsertChildBeforeNote(children[r], children[r - 1]);
    m_methodModel->endResetModel();
    // The selection follows the moved command: from row 2 it goes before the one at row 1 and row
    // 1 becomes current, so pressing the button again moves the same command on.
    selectRow(r - 1);
}

void ModelModifyMethods::moveDown()
{
    const int r = m_methodView->currentIndex().row();
    const QList<NodeBase*> children = m_methods->GetChildren();
    // The last row has no successor to go behind; with three commands, r = 2 stops here because 3
    // >= 3.
    if (r < 0 || r + 1 >= children.size())
        return;
    clearPanel();
    m_methodModel->beginResetModel();
    m_methods->InsertChildAfterNote(children[r], children[r + 1]);
    m_methodModel->endResetModel();
    selectRow(r + 1);
}

void ModelModifyMethods::arrange(NodeBatchTreatment* batch)
{
    // The list is put in running order (pretreatments, the first variable
    // selection, the models) and the working batch takes copies of it.
    clearPanel();
    m_methodModel->beginResetModel();
    CommonOPAboutBatch::arrangeRunningOrder(m_methods.get());
    m_methodModel->endResetModel();
    // The old commands of the batch go first, so repeated calls do not pile up copies. Clones are
    // handed over, so list and batch share no command.
    batch->RemoveAllChildren();
    for (NodeBase* c : m_methods->GetChildren())
        batch->PushBackChildNode(c->Clone());
    selectRow(m_methods->GetChildren().isEmpty() ? -1 : 0);
}
