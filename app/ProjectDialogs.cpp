/*
 * Runs the main window's modal dialogs and passes what they add to the project on to the tree.
 * Batch and model dialogs name new nodes through signals connected before exec, so the window
 * follows each one while the dialog is still open. The folder imports instead look at the matrix
 * or the dialog once exec returns and then report the matrix's GUID. Node import reads a second
 * project first and works on the tree view directly. The window owns the project, and the batch,
 * model and loadFolder commands return at once when none is open.
 */
#include "app/ProjectDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include <memory>

#include "algorithms/LogFile.h"
#include "app/MainWindowNew.h"
#include "app/preferenceSetting.h"
#include "batch/batchDlg.h"
#include "batch/defaultParaDlg.h"
#include "batch/modifyBatchNodeDlg.h"
#include "batch/pProcess.h"
#include "import/loadFileFromFoldDlg.h"
#include "nodes/models/NodeModelX.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "modeling/ModelModifyDialog.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "project/ImportNodeDlg.h"
#include "project/ProjectController.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "report/dataReport.h"

using namespace KVB::Interfaces;

namespace {

// In milliseconds, as QStatusBar::showMessage expects, so a failure text stays for two seconds.
constexpr int kDialogStatusTimeout = 2000;

} // namespace

ProjectDialogs::ProjectDialogs(MainWindowNew& window)
    : m_window(window)
{
}

void ProjectDialogs::report(QObject* trigger)
{
    // Only the tree model is required here; the project pointer is not looked at.
    if (!m_window.treeModel())
        return;
    auto* dialog = new dataReport(m_window.treeModel(), m_window.centralTabs(), nullptr);
    m_window.setWindowIconFromAction(trigger, dialog, true);
    dialog->exec();
}

void ProjectDialogs::defaultParameters(QObject* trigger)
{
    // With no parent given, nothing else frees the dialog, hence the delete once exec has
    // returned.
    auto* dlg = new defaultParaDlg(nullptr);
    m_window.setWindowIconFromAction(trigger, dlg, false);
    dlg->exec();
    delete dlg;
}

void ProjectDialogs::newBatch(QObject* trigger)
{
    // A batch goes into the project's batch folder, made when it has none;
    // a project without workflow information (a node saved on its own) takes
    // batches as well.
    if (!m_window.project())
        return;
    auto* dlg = new pProcess(m_window.project(), nullptr);
    m_window.setWindowIconFromAction(trigger, dlg, false);
    // Both connections must exist before exec, because the dialog emits while its modal loop runs.
    // Deleting the dialog afterwards drops them.
    QObject::connect(dlg, &pProcess::singal_updataProject, &m_window, &MainWindowNew::updata_newProject);
    QObject::connect(dlg, &pProcess::singal_sendMSGAboutSort, &m_window, &MainWindowNew::slot_batchSortMessage);
    dlg->exec();
    delete dlg;
}

void ProjectDialogs::modifyBatch(NodeBatchTreatment* batch, QObject* trigger)
{
    if (!m_window.project())
        return;
    auto* dlg = new modifyBatchNodeDlg(m_window.project(), nullptr);
    m_window.setWindowIconFromAction(trigger, dlg, false);
    // A null batch leaves the dialog on whatever it chose itself. The choice is made before the
    // signals are connected, so anything emitted by setting it does not reach the window.
    if (batch)
        dlg->setCurrentBatchNode(batch);
    QObject::connect(dlg, &modifyBatchNodeDlg::singal_updataProject, &m_window, &MainWindowNew::updata_newProject);
    QObject::connect(dlg, &modifyBatchNodeDlg::singal_sendMSGAboutSort, &m_window,
                     &MainWindowNew::slot_batchSortMessage);
    dlg->exec();
    delete dlg;
}

void ProjectDialogs::applyBatch(NodeBatchTreatment* batch, QObject* trigger)
{
    if (!m_window.project())
        return;
    // Unlike the other two batch dialogs this one also gets the tree model, and it names new nodes
    // through signal_selectedNewNode.
    auto* dlg = new batchDlg(m_window.treeModel(), m_window.project());
    m_window.setWindowIconFromAction(trigger, dlg, false);
    if (batch)
        dlg->setCurrentBatchNode(batch);
    QObject::connect(dlg, &batchDlg::signal_selectedNewNode, &m_window, &MainWindowNew::updata_newProject);
    dlg->exec();
    delete dlg;
}

void ProjectDialogs::modifyModel(NodeBase* model)
{
    if (!model || !m_window.project())
        return;
    {
        // The dialog resets the tree model around its own changes (the new
        // model, and the subsets it adds and removes); the new model is then
        // shown in the tree.
        ModelModifyDialog dlg(m_window.treeModel(), m_window.project(), model, &m_window);
        QObject::connect(&dlg, &ModelModifyDialog::signal_selectedNewNode, &m_window,
                         &MainWindowNew::updata_newProject);
        dlg.exec();
    }
    // The braces above end the dialog's life before the tree is reset. The reset runs after a
    // cancel too, since exec's result is not looked at.
    m_window.projectController()->resetTree();
}

void ProjectDialogs::preferences(QObject* trigger)
{
    preferenceSetting dlg;
    m_window.setWindowIconFromAction(trigger, &dlg, false);
    dlg.exec();
}

void ProjectDialogs::importNodesFromFile(QObject* trigger)
{
    auto* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(&m_window, tr("Node Import"),
                                                      basic->getOpenPath() + QStringLiteral("/"),
                                                      tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return;
    // The folder is stored as soon as a file is chosen, before it is read, so a file that fails to
    // load still moves the next start folder. Choosing /data/a/run.nzk stores /data/a, and the
    // slash is put back when the chooser opens.
    basic->setOpenPath(QFileInfo(path).absolutePath());
    // The file is read by the project reader, which follows the trailer to
    // the XML and the matrix contents; a damaged file changes nothing.
    ProjectFile::Result r;
    // Override cursors stack, so this one needs its matching restore. That comes before the
    // failure branch, and the message box there appears with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<NodeProject> loaded = ProjectFile::read(path, &r);
    QApplication::restoreOverrideCursor();
    // A null pointer is the sign of failure; r then tells which kind, and for the default case
    // brings the text for the log.
    if (!loaded) {
        switch (r.status) {
        case ProjectFile::Status::CannotOpen:
            m_window.statusBar()->showMessage(tr("File Opened in Failure!"), kDialogStatusTimeout);
            break;
        case ProjectFile::Status::OutOfMemory:
            QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!"));
            break;
        default:
            // "%1(%2):  " prefix of the log lines: function and source line.
            KVB::LogFile::writeLog(QStringLiteral("%1(%2):  ")
                                           .arg(QLatin1String("MainWindowNew::slot_importNodeFromFile"))
                                           .arg(__LINE__)
                                       + r.message,
                                   KVB::LogError);
            m_window.statusBar()->showMessage(tr("Invalid File Format"), kDialogStatusTimeout);
            break;
        }
        return;
    }
    // The dialog works on the loaded project, which therefore has to outlive it. Being declared
    // later, dlg is destroyed first.
    ImportNodeDlg dlg(loaded.get(), m_window.project(), m_window.treeModel(), nullptr);
    m_window.setWindowIconFromAction(trigger, &dlg, true);
    dlg.exec();
    ProjectTreeView* tree = m_window.projectPane()->treeView();
    tree->collapse_expand_item();
    // With no GUIDs the tree is left as it is. Otherwise it opens at the last one: of three
    // imported nodes, the third.
    const QStringList imported = dlg.importedGUIDs();
    if (!imported.isEmpty()) {
        m_window.enableProjectActions(true);
        tree->expand_item(imported.last());
    }
}

void ProjectDialogs::loadFolder(QObject* trigger)
{
    NodeProject* project = m_window.project();
    if (!project)
        return;
    // Holds a matrix created for this import until it has data. If target points to it and nothing
    // is loaded, leaving the function destroys it and the project never sees it.
    std::unique_ptr<NodeMatrix> fresh;
    NodeMatrix* target = selectMatrixForLoadDataDlg::chooseTarget(
        project, fresh, [&](QDialog& chooser) { m_window.setWindowIconFromAction(trigger, &chooser, false); });
    if (!target)
        return;
    // Rows cannot join a model's copy of its data.
    if (const QString why = NodeModelX::copyEditRefusal(target); !why.isEmpty()) {
        QMessageBox::information(&m_window, tr("Information"), why);
        return;
    }
    loadFileFromFoldDlg dlg(target, nullptr);
    m_window.setWindowIconFromAction(trigger, &dlg, false);
    const int result = dlg.exec();
    // The matrix's content decides, not the button pressed: data loaded before a cancel is kept.
    // An existing matrix that already held rows takes this branch even when nothing was added. The
    // warning needs both an accepted dialog and a matrix that is still empty.
    if (!target->isMatEmpty()) {
        // release hands the matrix to the project without moving it, so target stays valid. It
        // joins before the window is given its GUID, which then belongs to a node of the project.
        if (fresh)
            project->PushBackChildNode(fresh.release());
        m_window.updata_newProject(target->GetGUID());
    } else if (result == QDialog::Accepted) {
        QMessageBox::warning(&m_window, tr("Warning!"), tr("Data Loaded in Failure."));
    }
}

void ProjectDialogs::addFolderToMatrix(NodeMatrix* matrix)
{
    if (!matrix)
        return;
    if (const QString why = NodeModelX::copyEditRefusal(matrix); !why.isEmpty()) {
        QMessageBox::information(&m_window, tr("Information"), why);
        return;
    }
    loadFileFromFoldDlg dlg(matrix, nullptr);
    dlg.exec();
    // This matrix may have held data beforehand, so its being non-empty would prove nothing; the
    // dialog is asked whether it applied the import.
    if (dlg.isApplied())
        m_window.updata_newProject(matrix->GetGUID());
}
