#include "batch/modifyBatchNodeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeTypes.h"
#include "project/MethodsNodeProject.h"
#include "project/model/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

QIcon modifyDlgIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

NodeBase* listedNodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

} // namespace

modifyBatchNodeDlg::modifyBatchNodeDlg(NodeBase* project, QWidget* parent) : QDialog(parent), m_project(project)
{
    m_common = new CommonOPAboutBatch;
    setupUi();
    initMethodTree();
    if (m_combo->count() > 0) {
        slot_comBoxBatchNodeChanged(0);
        selectListRow(m_list->GetChildren().size() - 1);
    } else {
        for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_ok, m_apply})
            b->setEnabled(false);
    }

    connect(m_add, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_addItem);
    connect(m_remove, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_RemoveItem);
    connect(m_up, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_moveUpBtn);
    connect(m_down, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_moveDnBtn);
    connect(m_apply, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_applyBtn);
    connect(m_ok, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_okBtn);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &modifyBatchNodeDlg::changedWidget);
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &modifyBatchNodeDlg::slot_isDisableMoveUpMoveDownBtn);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &modifyBatchNodeDlg::slot_isDisableAddBtn);
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &modifyBatchNodeDlg::slot_comBoxBatchNodeChanged);

    m_add->setIcon(modifyDlgIcon("add_Btn.png"));
    m_remove->setIcon(modifyDlgIcon("delete_Btn.png"));
    m_ok->setIcon(modifyDlgIcon("OK_Btn.png"));
    m_cancel->setIcon(modifyDlgIcon("Cancel_Btn.png"));
    m_up->setIcon(modifyDlgIcon("moveUp_Btn.png"));
    m_down->setIcon(modifyDlgIcon("moveDown_Btn.png"));
    m_apply->setIcon(modifyDlgIcon("apply_Btn.png"));
    setWindowTitle(tr("Modify Batch"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

modifyBatchNodeDlg::~modifyBatchNodeDlg()
{
    delete m_panel;
    m_panel = nullptr;
    delete m_common;
    m_listView->setModel(nullptr);
    m_tree->setModel(nullptr);
    delete m_listModel;
    delete m_treeModel;
    delete m_list;
    delete m_catalogue;
    m_removed.clear();
}

void modifyBatchNodeDlg::setupUi()
{
    auto* methods = new MethodsNodeProject(false);
    m_catalogue = methods->project();
    delete methods;
    m_treeModel = new ProjectTreeModel(m_catalogue);
    m_list = new NodeProject(tr("Selected Methods"));
    m_listModel = new ProjectTreeModel(m_list);

    m_tree = new QTreeView;
    m_listView = new QListView;
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setModel(m_listModel);

    m_combo = new QComboBox;
    if (NodeBase* folder = m_project ? m_project->GetSubNode(NodeType::FolderBatches, false) : nullptr)
        for (NodeBase* b : folder->GetChildren())
            m_combo->addItem(b->GetName(), b->GetGUID());

    m_add = new QPushButton(tr("Add"));
    m_remove = new QPushButton(tr("Remove"));
    m_up = new QPushButton(tr("Move up"));
    m_down = new QPushButton(tr("Move down"));
    m_add->setEnabled(false);

    auto* group = new QGroupBox(tr("Modify Batch"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("Batch Selection")));
    choice->addWidget(m_combo, 1);
    groupLayout->addLayout(choice);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addLayout(buttons);
    listRow->addWidget(m_listView);
    groupLayout->addLayout(listRow);

    m_paraArea = new QWidget;
    auto* infoGroup = new QGroupBox(tr("Running Information"));
    infoGroup->setFixedHeight(45);
    m_info = new QLabel;
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setMargin(0);
    auto* infoLayout = new QHBoxLayout(infoGroup);
    infoLayout->addWidget(m_info, 1);

    m_asNew = new QCheckBox(tr("Added as a New Batch"));
    m_ok = new QPushButton(tr("OK"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_apply = new QPushButton(tr("Apply"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_asNew);
    for (QPushButton* b : {m_ok, m_cancel, m_apply}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }

    auto* right = new QGroupBox;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(group);
    rightLayout->addWidget(m_paraArea);
    rightLayout->addWidget(infoGroup);
    rightLayout->addLayout(row);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(800, 500);
}

void modifyBatchNodeDlg::initMethodTree()
{
    m_tree->setModel(m_treeModel);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->expand(m_treeModel->index(0, 0));
}

void modifyBatchNodeDlg::resetList(const std::function<void()>& change)
{
    m_listModel->beginResetModel();
    change();
    m_listModel->endResetModel();
}

void modifyBatchNodeDlg::selectListRow(int row)
{
    const QModelIndex index = row >= 0 ? m_listModel->index(row, 0) : QModelIndex();
    if (index.isValid())
        m_listView->setCurrentIndex(index);
    changedWidget(index);
    slot_isDisableMoveUpMoveDownBtn(index);
}

void modifyBatchNodeDlg::emptyList()
{
    changedWidget(QModelIndex());
    resetList([this] {
        const QList<NodeBase*> old = m_list->GetChildren();
        for (NodeBase* n : old)
            m_removed.emplace_back(m_list->takeChildNode(n));
    });
}

void modifyBatchNodeDlg::setCurrentBatchNode(NodeBatchTreatment* batch)
{
    if (!batch)
        return;
    const int i = m_combo->findData(batch->GetGUID());
    if (i >= 0)
        m_combo->setCurrentIndex(i);
}

void modifyBatchNodeDlg::slot_comBoxBatchNodeChanged(int index)
{
    if (index < 0 || index >= m_combo->count() || !m_project)
        return;
    NodeBase* batch = m_project->FindNodeInWholeTree(m_combo->itemData(index).toString());
    if (!batch)
        return;
    emptyList();
    resetList([&] {
        for (NodeBase* c : batch->GetChildren())
            if (NodeBase* copy = c->Clone())
                m_list->PushBackChildNode(copy);
    });
    if (!m_list->GetChildren().isEmpty()) {
        m_remove->setEnabled(true);
        selectListRow(0);
    } else {
        selectListRow(-1);
    }
}

void modifyBatchNodeDlg::slot_isDisableAddBtn(const QModelIndex&)
{
    m_add->setEnabled(false);
    if (m_combo->count() > 0 && m_tree->currentIndex().isValid())
        CommonOPAboutBatch::updateAddButton(m_tree->currentIndex(), m_add, m_info, m_list);
}

void modifyBatchNodeDlg::slot_isDisableMoveUpMoveDownBtn(const QModelIndex& index)
{
    CommonOPAboutBatch::updateMoveUpDownButtons(index, m_up, m_down, m_list);
}

void modifyBatchNodeDlg::changedWidget(const QModelIndex& index)
{
    delete m_panel;
    m_panel = nullptr;
    delete m_paraArea->layout();
    NodeBase* node = listedNodeOf(index);
    if (!node || node->GetParent() != m_list)
        return;
    m_info->setText(QString());
    m_panel = m_common->createParaWidget(node);
    auto* layout = new QHBoxLayout(m_paraArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_panel) {
        layout->addWidget(m_panel);
        m_panel->show();
    }
}

void modifyBatchNodeDlg::slot_addItem()
{
    if (m_combo->count() == 0)
        return;
    NodeBase* node = listedNodeOf(m_tree->currentIndex());
    NodeBase* copy = node ? node->Clone() : nullptr;
    if (!copy)
        return;
    resetList([&] { m_list->PushBackChildNode(copy); });
    selectListRow(m_list->GetChildren().size() - 1);
    m_remove->setEnabled(true);
    m_ok->setEnabled(true);
    m_apply->setEnabled(true);
    selectNextAddableMethod();
    slot_isDisableAddBtn(m_tree->currentIndex());
}

void modifyBatchNodeDlg::selectNextAddableMethod()
{
    m_tree->setFocus();
    QModelIndex index = m_tree->currentIndex();
    if (!index.isValid()) {
        m_add->setEnabled(false);
        return;
    }
    for (;;) {
        m_tree->expand(index);
        index = m_tree->indexBelow(index);
        NodeBase* node = listedNodeOf(index);
        if (!node)
            return;
        if (CommonOPAboutBatch::checkMethodToAdd(node, m_list) == CommonOPAboutBatch::CanAdd) {
            m_tree->setCurrentIndex(index);
            m_tree->setFocus();
            return;
        }
        m_add->setEnabled(false);
    }
}

NodeBase* modifyBatchNodeDlg::slot_RemoveItem()
{
    const QModelIndex current = m_listView->currentIndex();
    NodeBase* node = listedNodeOf(current);
    const int n = m_list->GetChildren().size();
    if (!node || n == 0)
        return nullptr;
    const int r = current.row();
    changedWidget(QModelIndex());
    resetList([&] { m_list->takeChildNode(node); });
    m_removed.emplace_back(node);
    if (m_list->GetChildren().isEmpty()) {
        for (QPushButton* b : {m_remove, m_ok, m_apply})
            b->setEnabled(false);
        selectListRow(-1);
    } else {
        selectListRow(r == n - 1 ? r - 1 : r);
    }
    slot_isDisableAddBtn(m_tree->currentIndex());
    return node;
}

void modifyBatchNodeDlg::slot_moveUpBtn()
{
    NodeBase* node = listedNodeOf(m_listView->currentIndex());
    if (!node)
        return;
    const int r = m_listView->currentIndex().row();
    resetList([&] {
        m_list->takeChildNode(node);
        if (r <= 1)
            m_list->PushFrontChildNode(node);
        else
            m_list->InsertChildBeforeNote(node, m_list->GetChildren().at(r - 1));
    });
    selectListRow(r == 0 ? 0 : r - 1);
}

void modifyBatchNodeDlg::slot_moveDnBtn()
{
    NodeBase* node = listedNodeOf(m_listView->currentIndex());
    if (!node)
        return;
    const int r = m_listView->currentIndex().row();
    const int last = m_list->GetChildren().size() - 1;
    resetList([&] {
        m_list->takeChildNode(node);
        if (r >= last)
            m_list->PushBackChildNode(node);
        else
            m_list->InsertChildAfterNote(node, m_list->GetChildren().at(r));
    });
    selectListRow(r >= last ? r : r + 1);
}

bool modifyBatchNodeDlg::applyListToBatch()
{
    if (!CommonOPAboutBatch::checkInterpolationMethods(m_list))
        return false;
    if (m_list->GetChildren().isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Method List is Empty."));
        return false;
    }
    NodeBase* chosen = m_project ? m_project->FindNodeInWholeTree(m_combo->currentData().toString()) : nullptr;
    if (!chosen || !chosen->GetParent())
        return false;
    changedWidget(QModelIndex());
    bool moved = false;
    resetList([&] { moved = CommonOPAboutBatch::arrangeRunningOrder(m_list); });
    if (moved)
        emit singal_sendMSGAboutSort(Msg(tr("Sequence of the Added Methods were automatically Re-arranged according "
                                            "to the Logistic Running Order!"),
                                         0, 0));
    NodeBase* target = chosen;
    if (m_asNew->isChecked()) {
        NodeBase* folder = chosen->GetParent();
        target = new NodeBatchTreatment(folder->AssignNewChildName(QStringLiteral("Batch"), false));
        folder->PushBackChildNode(target);
    } else {
        chosen->RemoveAllChildren();
    }
    // The listed commands move into the batch; the panels built on them go
    // with the list's panel area first.
    resetList([&] {
        const QList<NodeBase*> listed = m_list->GetChildren();
        for (NodeBase* c : listed)
            target->PushBackChildNode(c);
    });
    emit singal_updataProject(target->GetGUID());
    return true;
}

void modifyBatchNodeDlg::slot_applyBtn()
{
    if (!applyListToBatch())
        return;
    slot_comBoxBatchNodeChanged(m_combo->currentIndex());
    selectListRow(m_list->GetChildren().size() - 1);
}

void modifyBatchNodeDlg::slot_okBtn()
{
    if (applyListToBatch())
        close();
}
