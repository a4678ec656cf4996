/*
 * Leads the user from choosing a data file to the dialog that imports it. The chooser path builds
 * an ImportRequest with callbacks into this object and hands it to the format registry, while the
 * ASCII and Excel entries open their own dialogs directly. On both paths the GUID of a new matrix
 * leaves through the landed signal. The paths that ask for a file through chooseDataFile share the
 * remembered open folder.
 */
#include "import/ImportLauncher.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "import/ImportFormatRegistry.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/loadDataFromASCIIDlg.h"
#include "import/loadDataFromExcelDlg.h"
#include "nodes/settings/nodePreferenceValue.h"

using namespace KVB::Interfaces;

ImportLauncher::ImportLauncher(NodeProject* project, ProjectTreeModel* model, QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_model(model)
    , m_dialogParent(dialogParent)
{
}

QString ImportLauncher::chooseDataFile(const QString& caption, const QString& filter)
{
    preference_basicSet* basic = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getOpenFileName(nullptr, caption, basic->getOpenPath() + QStringLiteral("/"),
                                                      filter);
    // A cancelled dialog returns an empty path and leaves the remembered folder as it was.
    if (!path.isEmpty())
        basic->setOpenPath(QFileInfo(path).absolutePath());
    return path;
}

int ImportLauncher::chooseAndImport()
{
    LoadDataSelectFileTypeDlg chooser;
    // Cancelling the chooser gives 0, which keeps it apart from the -1 for no chosen file.
    if (chooser.exec() != QDialog::Accepted)
        return 0;
    return importFileType(chooser.selectedFileType());
}

int ImportLauncher::importFileType(int fileType)
{
    ImportRequest request;
    request.project = m_project;
    request.treeModel = m_model;
    // The callbacks capture this, and the request can live on the stack because run() returns only
    // after the modal dialog has closed.
    request.chooseFile = [this](const QString& caption, const QString& filter) {
        return chooseDataFile(caption, filter);
    };
    request.landed = [this](const QString& guid) { emit landed(guid); };
    return ImportFormatRegistry::instance().run(fileType, request);
}

void ImportLauncher::importAsciiTable()
{
    const QString file = chooseDataFile(tr("Open ASCII File"), tr("ASCII File(*.txt *.csv);;All file(*)"));
    if (file.isEmpty())
        return;
    loadDataFromASCIIDlg dlg(file, m_project);
    // Signal is connected to signal, so the dialog's GUID goes out unchanged as landed.
    connect(&dlg, &loadDataFromASCIIDlg::signal_selectedNode, this, &ImportLauncher::landed);
    dlg.exec();
}

void ImportLauncher::importExcelTable()
{
    const QString file = chooseDataFile(tr("Open Excel File"), tr("Excel File(*.xls *.xlsx)"));
    if (file.isEmpty())
        return;
    loadDataFromExcelDlg dlg(file, m_project);
    connect(&dlg, &loadDataFromExcelDlg::signal_selectedNode, this, &ImportLauncher::landed);
    dlg.exec();
}

void ImportLauncher::checkJcampDx()
{
    const QString file = chooseDataFile(tr("Open JCAMP-DX File"), tr("JCAMP-DX File(*.JCM *.DX)"));
    if (file.isEmpty())
        return;
    // A JCAMP-DX text of one block is small; anything far larger is not one.
    constexpr qint64 maxBytes = qint64(256) * 1024 * 1024;
    QFile f(file);
    bool single = false;
    // The size is tested before reading, so a huge file is never loaded into memory. A file that
    // can't be opened leaves single false and ends in the same warning.
    if (f.open(QIODevice::ReadOnly) && f.size() <= maxBytes) {
        const QByteArray text = f.read(maxBytes);
        // Exactly one title is accepted: a text with none gives 0 and one with two blocks gives 2,
        // and both are refused.
        single = text.count("##TITLE") == 1;
    }
    if (!single)
        QMessageBox::warning(m_dialogParent, tr("Warning!"), tr("Data Loaded in Failure."), QMessageBox::Ok);
}
