#include "batch/pProcess.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/BatchFile.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/settings/preference_basicSet.h"
#include "project/MethodsNodeProject.h"
#include "project/model/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

NodeBase* nodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<NodeBase*>(index.internalPointer()) : nullptr;
}

} // namespace

pProcess::pProcess(NodeBase* project, QWidget* parent) : QDialog(parent), m_project(project)
{
    m_common = new CommonOPAboutBatch;
    m_paraArea = new QWidget;
    setupUi();
    m_list = new NodeProject(tr("Selected Node:"));
    m_listModel = new ProjectTreeModel(m_list);
    m_listView->setModel(m_listModel);
    initMethodTree();
    m_ok->setDefault(true);

    connect(m_add, &QPushButton::clicked, this, &pProcess::slotAddItem);
    connect(m_remove, &QPushButton::clicked, this, &pProcess::slotRemove);
    connect(m_up, &QPushButton::clicked, this, &pProcess::slotMoveUp);
    connect(m_down, &QPushButton::clicked, this, &pProcess::slotMoveDn);
    connect(m_ok, &QPushButton::clicked, this, &pProcess::slotOkBtn);
    connect(m_apply, &QPushButton::clicked, this, &pProcess::slotApplyBtn);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this, &pProcess::changedWidget);
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &pProcess::slot_isDisableMoveUpMoveDownBtn);
    connect(m_save, &QPushButton::clicked, this, &pProcess::slotSaveBatch);
    connect(m_load, &QPushButton::clicked, this, &pProcess::slotLoadBatch);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &pProcess::slot_isDisableAddBtn);

    m_add->setIcon(resIcon("add_Btn.png"));
    m_remove->setIcon(resIcon("delete_Btn.png"));
    m_up->setIcon(resIcon("moveUp_Btn.png"));
    m_down->setIcon(resIcon("moveDown_Btn.png"));
    m_ok->setIcon(resIcon("OK_Btn.png"));
    m_cancel->setIcon(resIcon("Cancel_Btn.png"));
    m_save->setIcon(resIcon("save.png"));
    m_load->setIcon(resIcon("loadBatch_Btn.png"));
    m_apply->setIcon(resIcon("apply_Btn.png"));
    setWindowTitle(tr("Create Batch"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

pProcess::~pProcess()
{
    // The panels first: they refer to listed and removed commands.
    if (m_panel) {
        delete m_panel;
        m_panel = nullptr;
    }
    delete m_common;
    m_listView->setModel(nullptr);
    m_tree->setModel(nullptr);
    delete m_listModel;
    delete m_treeModel;
    delete m_list;
    delete m_catalogue;
    m_removed.clear();
}

void pProcess::setupUi()
{
    m_tree = new QTreeView;
    m_tree->setMinimumWidth(230);
    m_listView = new QListView;
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_add = new QPushButton(tr("Add"));
    m_remove = new QPushButton(tr("Remove"));
    m_up = new QPushButton(tr("Move up"));
    m_down = new QPushButton(tr("Move down"));
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        b->setEnabled(false);

    auto* createGroup = new QGroupBox(tr("Creat Batch"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* createLayout = new QHBoxLayout(createGroup);
    createLayout->addLayout(buttons);
    createLayout->addWidget(m_listView);

    auto* infoGroup = new QGroupBox(tr("Running Information"));
    infoGroup->setFixedHeight(45);
    m_info = new QLabel;
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setMargin(0);
    auto* infoLayout = new QHBoxLayout(infoGroup);
    infoLayout->addWidget(m_info, 1);

    m_load = new QPushButton(tr("Load Batch"));
    m_save = new QPushButton(tr("Save Batch"));
    m_ok = new QPushButton(tr("Ok"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_apply = new QPushButton(tr("Apply"));
    for (QPushButton* b : {m_ok, m_apply, m_save})
        b->setEnabled(false);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {m_load, m_save, m_ok, m_cancel, m_apply})
        row->addWidget(b);
    m_load->hide();
    m_save->hide();

    auto* right = new QGroupBox;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(createGroup);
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

void pProcess::initMethodTree()
{
    auto* methods = new MethodsNodeProject(false);
    m_catalogue = methods->project();
    delete methods;
    m_treeModel = new ProjectTreeModel(m_catalogue);
    m_tree->setModel(m_treeModel);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->expand(m_treeModel->index(0, 0));
}

void pProcess::resetList(const std::function<void()>& change)
{
    m_listModel->beginResetModel();
    change();
    m_listModel->endResetModel();
}

void pProcess::selectListRow(int row)
{
    const QModelIndex index = row >= 0 ? m_listModel->index(row, 0) : QModelIndex();
    if (index.isValid())
        m_listView->setCurrentIndex(index);
    // The selection signal does not come when the row was already current
    // before a reset; the panel and move buttons follow in any case.
    changedWidget(index);
    slot_isDisableMoveUpMoveDownBtn(index);
}

void pProcess::setListButtons(bool any)
{
    for (QPushButton* b : {m_remove, m_ok, m_apply, m_save})
        b->setEnabled(any);
}

void pProcess::slot_isDisableAddBtn(const QModelIndex& index)
{
    CommonOPAboutBatch::updateAddButton(index, m_add, m_info, m_list);
}

void pProcess::slot_isDisableMoveUpMoveDownBtn(const QModelIndex& index)
{
    CommonOPAboutBatch::updateMoveUpDownButtons(index, m_up, m_down, m_list);
}

void pProcess::changedWidget(const QModelIndex& index)
{
    delete m_panel;
    m_panel = nullptr;
    delete m_paraArea->layout();
    NodeBase* node = nodeOf(index);
    if (!node || node->GetParent() != m_list)
        return;
    m_info->setText(QString());
    m_panel = m_common->createParaWidget(node);
    auto* layout = new QHBoxLayout(m_paraArea);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_panel) {
        layout->addWidget(m_panel);
        m_panel->show();
    }
}

void pProcess::slotAddItem()
{
    NodeBase* node = nodeOf(m_tree->currentIndex());
    if (!node)
        return;
    NodeBase* copy = node->Clone();
    if (!copy)
        return;
    resetList([&] { m_list->PushBackChildNode(copy); });
    selectListRow(m_list->GetChildren().size() - 1);
    selectNextAddableMethod();
    setListButtons(true);
    slot_isDisableMoveUpMoveDownBtn(m_listView->currentIndex());
}

void pProcess::selectNextAddableMethod()
{
    m_tree->setFocus();
    QModelIndex index = m_tree->currentIndex();
    if (!index.isValid())
        return;
    for (;;) {
        m_tree->expand(index);
        index = m_tree->indexBelow(index);
        if (!index.isValid()) {
            m_add->setEnabled(false);
            return;
        }
        NodeBase* node = nodeOf(index);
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

NodeBase* pProcess::slotRemove()
{
    const QModelIndex current = m_listView->currentIndex();
    NodeBase* node = nodeOf(current);
    const int n = m_list->GetChildren().size();
    if (!node || n == 0)
        return nullptr;
    const int r = current.row();
    // The panel goes before its command leaves the list.
    changedWidget(QModelIndex());
    resetList([&] { m_list->takeChildNode(node); });
    m_removed.emplace_back(node);
    const int next = (r == n - 1) ? r - 1 : r;
    if (m_list->GetChildren().isEmpty())
        setListButtons(false);
    selectListRow(m_list->GetChildren().isEmpty() ? -1 : next);
    CommonOPAboutBatch::updateAddButton(m_tree->currentIndex(), m_add, m_info, m_list);
    return node;
}

void pProcess::slotMoveUp()
{
    const QModelIndex current = m_listView->currentIndex();
    NodeBase* node = nodeOf(current);
    if (!node)
        return;
    const int r = current.row();
    resetList([&] {
        m_list->takeChildNode(node);
        if (r <= 1)
            m_list->PushFrontChildNode(node);
        else
            m_list->InsertChildBeforeNote(node, m_list->GetChildren().at(r - 1));
    });
    selectListRow(r == 0 ? 0 : r - 1);
}

void pProcess::slotMoveDn()
{
    const QModelIndex current = m_listView->currentIndex();
    NodeBase* node = nodeOf(current);
    if (!node)
        return;
    const int r = current.row();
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

bool pProcess::createBatchFromList()
{
    if (!CommonOPAboutBatch::checkInterpolationMethods(m_list))
        return false;
    if (m_list->GetChildren().isEmpty()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Method List is Empty."));
        return false;
    }
    const int currentRow = m_listView->currentIndex().row();
    bool moved = false;
    changedWidget(QModelIndex());
    resetList([&] { moved = CommonOPAboutBatch::arrangeRunningOrder(m_list); });
    selectListRow(qMin(qMax(currentRow, 0), m_list->GetChildren().size() - 1));
    if (moved)
        emit singal_sendMSGAboutSort(Msg(tr("Sequence of the Added Methods were automatically Re-arranged according "
                                            "to the Logistic Running Order!"),
                                         0, 0));
    NodeBase* folder = m_project ? m_project->GetSubNode(NodeType::FolderBatches, true) : nullptr;
    if (!folder)
        return false;
    auto* batch = new NodeBatchTreatment(folder->AssignNewChildName(tr("Batch"), false));
    for (NodeBase* c : m_list->GetChildren())
        if (NodeBase* copy = c->Clone())
            batch->PushBackChildNode(copy);
    folder->PushBackChildNode(batch);
    emit singal_updataProject(batch->GetGUID());
    return true;
}

void pProcess::slotApplyBtn()
{
    if (!createBatchFromList())
        return;
    selectListRow(m_list->GetChildren().size() - 1);
}

void pProcess::slotOkBtn()
{
    if (createBatchFromList())
        close();
}

void pProcess::slotSaveBatch()
{
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Batch"),
                                                      prefs->getSavePath() + QStringLiteral("/Batch.ZK.xml"),
                                                      tr("file (*.ZK.xml)"));
    if (path.isEmpty())
        return;
    prefs->setSavePath(QFileInfo(path).absolutePath());
    saveBatchTo(path);
}

void pProcess::saveBatchTo(const QString& path)
{
    if (BatchFile::write(m_list, path) != BatchFile::Status::Ok) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure."));
        return;
    }
    QMessageBox::information(nullptr, tr("Information"), tr("File Saved Success."));
}

void pProcess::slotLoadBatch()
{
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Load Batch"), prefs->getOpenPath(), tr("file (*.ZK.xml)"));
    if (path.isEmpty())
        return;
    prefs->setOpenPath(QFileInfo(path).absolutePath());
    loadBatchFrom(path);
}

void pProcess::loadBatchFrom(const QString& path)
{
    // The shown panel edits a listed command: it goes before the list may
    // change, and comes back only for a command of the list read.
    const int currentRow = m_listView->currentIndex().row();
    changedWidget(QModelIndex());
    QString why;
    // Former commands stay alive until the dialog closes: panels built on
    // them may still refer to them.
    m_listModel->beginResetModel();
    const BatchFile::Status status = BatchFile::read(m_list, path, &why, &m_removed);
    m_listModel->endResetModel();
    switch (status) {
    case BatchFile::Status::CannotOpen:
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure."));
        selectListRow(currentRow);
        return;
    case BatchFile::Status::NotXml:
    case BatchFile::Status::BadContent:
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format."));
        selectListRow(currentRow);
        return;
    case BatchFile::Status::Ok:
        break;
    }
    QMessageBox::information(nullptr, tr("Information"), tr("File Loaded Success."));
    const int n = m_list->GetChildren().size();
    if (n > 0) {
        selectListRow(n - 1);
        m_remove->setEnabled(true);
        m_ok->setEnabled(true);
        m_apply->setEnabled(true);
    } else {
        selectListRow(-1);
    }
}
