// The earlier main window's commands that bring data into the project: file
// and folder imports, a new matrix, nodes of another project file and the
// JCAMP-DX check.
#include "legacy/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include <memory>

#include "algorithms/LogFile.h"
#include "app/ActionLook.h"
#include "import/ImportFormatRegistry.h"
#include "import/ImportLauncher.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "project/ImportNodeDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "tables/insertDataMatrixDlg.h"

using namespace KVB::Interfaces;

namespace {

// In milliseconds, as QStatusBar::showMessage expects, so a failure text stays for two seconds.
constexpr int kStatusTimeout = 2000;

// Runs one import of the file-type registry; the matrix it adds is opened.
void runImport(MainWindow* window, int fileType)
{
    // Messages of the imports have no parent window.
    ImportLauncher launcher(window->getProject(), window->treeModel(), nullptr);
    // Connected before the import starts: the launcher lives on this stack frame, so whatever it
    // announces has to arrive before runImport returns, and the connection ends with it.
    QObject::connect(&launcher, &ImportLauncher::landed, window, &MainWindow::update_open_currentProject);
    launcher.importFileType(fileType);
}

} // namespace

// The file-type slots differ only in the registry code they hand to runImport; a further type
// needs its code there and one more slot like these.
void MainWindow::slot_loadASCIIFile()
{
    runImport(this, DataFileType::Ascii);
}

void MainWindow::slot_loadExcelFile()
{
    runImport(this, DataFileType::Excel);
}

void MainWindow::slot_loadMatFile()
{
    runImport(this, DataFileType::Matlab);
}

// The user guide also starts this slot, looked up by its name as text in showUserGuid, so a rename
// here has to be repeated in that table.
void MainWindow::slot_loadSpcFile()
{
    runImport(this, DataFileType::Spc);
}

void MainWindow::slot_loadSpaFile()
{
    runImport(this, DataFileType::Spa);
}

void MainWindow::slot_loadFossFile()
{
    runImport(this, DataFileType::Foss);
}

void MainWindow::slot_loadJcampFile()
{
    runImport(this, DataFileType::Jcamp);
}

// Unlike the imports, this check connects nothing to landed, so it opens no node in this window.
void MainWindow::slot_loadJCAMP_DXFile()
{
    ImportLauncher launcher(m_project, m_treeModel, nullptr);
    launcher.checkJcampDx();
}

// Fills a matrix from data files. The target is either a matrix of the project or a new one, held
// in fresh and filed only once it has data; returning earlier destroys it.
void MainWindow::loadData()
{
    // Read once at the start and captured by the lambda, so both dialogs get the same trigger. It
    // is null when the slot is called directly and the wizard when the user guide started it.
    QObject* trigger = sender();
    std::unique_ptr<NodeMatrix> fresh;
    NodeMatrix* target = selectMatrixForLoadDataDlg::chooseTarget(
        m_project, fresh, [trigger](QDialog& chooser) { ActionLook::apply(trigger, &chooser, false); });
    if (!target)
        return;
    loadFileFromFoldDlg dlg(target, nullptr);
    ActionLook::apply(trigger, &dlg, false);
    const int result = dlg.exec();
    // The content decides, not the button: data loaded before a Cancel is still kept, an accepted
    // dialog with an empty matrix gives the warning, and a cancelled one with an empty matrix ends
    // silently.
    if (!target->isMatEmpty()) {
        const QString guid = target->GetGUID();
        if (fresh) {
            // The reset brackets the insertion so that views drop their indexes before the child
            // list changes. With release() the matrix passes from this function to the project.
            m_treeModel->beginResetModel();
            m_project->PushBackChildNode(fresh.release());
            m_treeModel->endResetModel();
        }
        updata_newProject(guid);
    } else if (result == QDialog::Accepted) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Data Loaded in Failure."));
    }
}

void MainWindow::slot_inertDataMatrix()
{
    insertDataMatrixDlg dlg(m_project, m_treeModel, nullptr);
    ActionLook::apply(sender(), &dlg, true);
    dlg.exec();
    // The dialog files the matrix itself and only reports that it did. The empty test protects
    // last(), which must not be called on an empty list.
    if (!dlg.created || m_project->GetChildren().isEmpty())
        return;
    // Relies on the dialog appending its matrix, so that the newest child is the last one.
    NodeBase* made = m_project->GetChildren().last();
    on_currentNodeChanged(made);
    updata_newProject(made->GetGUID());
}

// Reads a second project into memory and lets the user pick nodes from it. The window's own
// project file path is not touched.
void MainWindow::slot_importNodeFromFile()
{
    QObject* trigger = sender();
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(this, tr("Node Import"), basic->getOpenPath() + QStringLiteral("/"),
                                                      tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, even if reading that file fails below.
    basic->setOpenPath(QFileInfo(path).absolutePath());
    {
        // The inner scope closes the probe before the project reader opens the same file.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) {
            statusBar()->showMessage(tr("File Opened in Failure!"), kStatusTimeout);
            return;
        }
    }
    // The project reader checks the file before it builds anything; a file
    // it cannot read leaves the dialog with nothing to offer.
    ProjectFile::Result r;
    // Override cursors form a stack, so each set needs its restore; it comes straight after the
    // read, before any message or dialog appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<NodeProject> loaded = ProjectFile::read(path, &r);
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        // Even after a successful probe the reader can fail to open the file, and that ends the
        // command. Any other failure is logged and goes on to the dialog.
        if (r.status == ProjectFile::Status::CannotOpen) {
            statusBar()->showMessage(tr("File Opened in Failure!"), kStatusTimeout);
            return;
        }
        KVB::LogFile::writeLog(QStringLiteral("MainWindow::slot_importNodeFromFile():  ") + r.message, KVB::LogError);
        statusBar()->showMessage(tr("Invalid File Format"), kStatusTimeout);
        loaded.reset(new NodeProject(QString(), nullptr));
    }
    // Declared after loaded, hence destroyed before it: the dialog never outlives the project it
    // shows.
    ImportNodeDlg dlg(loaded.get(), m_project, m_treeModel, nullptr);
    ActionLook::apply(trigger, &dlg, true);
    dlg.exec();
}
