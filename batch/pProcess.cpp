/*
 * Builds a new batch from a list of methods the user puts together. The base class does the
 * adding, removing and ordering in m_list; createBatchFromList checks that list, clones its
 * commands into a new batch in the project's batch folder and announces the batch by its GUID. The
 * list keeps its own commands, so each successful Apply makes a further batch. The list can also
 * be written to a batch file or replaced from one, independently of the project.
 */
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
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;


pProcess::pProcess(NodeBase* project, QWidget* parent)
    : BatchMethodListDlg(project, QStringLiteral("Selected Node:"), parent)
{
    m_ok->setText(tr("Ok"));
    m_load = new QPushButton(QIcon(QStringLiteral(":/res/loadBatch_Btn.png")), tr("Load Batch"));
    m_save = new QPushButton(QIcon(QStringLiteral(":/res/save.png")), tr("Save Batch"));
    auto* createGroup = new QGroupBox(tr("Creat Batch"));
    buildLayout(createGroup, new QHBoxLayout(createGroup), {m_load, m_save});
    // The list starts empty, so there is nothing yet to remove, move, save or turn into a batch.
    for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_ok, m_apply, m_save})
        b->setEnabled(false);
    // Nothing shows the batch file buttons: the list is saved and loaded
    // through saveBatchTo and loadBatchFrom.
    m_load->hide();
    m_save->hide();
    m_ok->setDefault(true);

    connect(m_add, &QPushButton::clicked, this, &pProcess::slotAddItem);
    connect(m_remove, &QPushButton::clicked, this, &pProcess::slotRemove);
    connect(m_up, &QPushButton::clicked, this, &pProcess::slotMoveUp);
    connect(m_down, &QPushButton::clicked, this, &pProcess::slotMoveDn);
    connect(m_ok, &QPushButton::clicked, this, &pProcess::slotOkBtn);
    connect(m_apply, &QPushButton::clicked, this, &pProcess::slotApplyBtn);
    connect(m_save, &QPushButton::clicked, this, &pProcess::slotSaveBatch);
    connect(m_load, &QPushButton::clicked, this, &pProcess::slotLoadBatch);
    setWindowTitle(tr("Create Batch"));
}

// Save follows the same rule as the base class's list buttons, because an empty list has nothing
// to write.
void pProcess::setListButtons(bool any)
{
    BatchMethodListDlg::setListButtons(any);
    m_save->setEnabled(any);
}

void pProcess::slotAddItem()
{
    addCurrentMethod();
}

NodeBase* pProcess::slotRemove()
{
    return removeCurrent();
}

void pProcess::slotMoveUp()
{
    moveCurrentUp();
}

void pProcess::slotMoveDn()
{
    moveCurrentDown();
}

bool pProcess::createBatchFromList()
{
    // The row is read before the check, which may rearrange the list, and is then limited to the
    // rows that exist. With three commands, row -1 (nothing selected) becomes 0 and row 5 becomes
    // 2.
    const int currentRow = m_listView->currentIndex().row();
    if (!checkAndArrangeList())
        return false;
    selectListRow(qMin(qMax(currentRow, 0), m_list->GetChildren().size() - 1));
    NodeBase* folder = m_project ? m_project->GetSubNode(NodeType::FolderBatches, true) : nullptr;
    if (!folder)
        return false;
    auto* batch = new NodeBatchTreatment(folder->AssignNewChildName(tr("Batch"), false));
    // Clones go into the batch so that the commands in the list, and the panels built on them,
    // stay with the dialog and later edits do not reach the finished batch.
    for (NodeBase* c : m_list->GetChildren())
        if (NodeBase* copy = c->Clone())
            batch->PushBackChildNode(copy);
    // The batch enters the project only when it is filled, and the signal follows last, so
    // receivers never see it half made.
    folder->PushBackChildNode(batch);
    emit singal_updataProject(batch->GetGUID());
    return true;
}

void pProcess::slotApplyBtn()
{
    if (!createBatchFromList())
        return;
    // Replaces the row that createBatchFromList had restored: after Apply the last command is
    // selected.
    selectListRow(m_list->GetChildren().size() - 1);
}

// The dialog stays open when no batch could be made, so the list is not lost.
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
    // The folder is remembered before writing, so it is kept for the next save even if this one
    // fails.
    prefs->setSavePath(QFileInfo(path).absolutePath());
    saveBatchTo(path);
}

// Writes the list as it stands, without the check that createBatchFromList makes. Every status
// other than Ok leads to the same warning.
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
    showPanelFor(QModelIndex());
    QString why;
    // Former commands stay alive until the dialog closes: panels built on
    // them may still refer to them.
    BatchFile::Status status = BatchFile::Status::Ok;
    // The status is set inside the callback and evaluated only after resetList has returned, so
    // message boxes and selection changes come when the list's reset is over.
    resetList([&] { status = BatchFile::read(m_list, path, &why, &m_removed); });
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
    // The last command read is selected, for example row 3 of four. A file without commands gives
    // -1, which selects nothing, and the list buttons are disabled.
    const int n = m_list->GetChildren().size();
    setListButtons(n > 0);
    selectListRow(n > 0 ? n - 1 : -1);
}
