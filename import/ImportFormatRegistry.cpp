/*
 * Maps each file type number to a launcher, a function that asks for what it needs, runs one
 * import dialog modally and gives back its result. registerImportFormats fills the table and has
 * to run before run() can find anything. The launchers come from two small factories, one for
 * single-file tables and one for folders of spectra, plus a lambda for MATLAB. They share
 * runDialog, which passes the GUIDs a dialog announces on to the request.
 */
#include "import/ImportFormatRegistry.h"

#include <QObject>

#include "import/loadDataFromExcelDlg2.h"
#include "import/loadDataFromMatlabDlg.h"
#include "import/spectra/FolderSpectrumImportDlg.h"
#include "import/spectra/LoadDataFromFossDlg.h"
#include "import/spectra/LoadDataFromJcampDlg.h"
#include "import/spectra/loadDataFromSpaDlg.h"
#include "import/spectra/loadDataFromSpcDlg.h"
#include "nodes/core/NodeProject.h"

ImportFormatRegistry& ImportFormatRegistry::instance()
{
    // Built on the first call and shared by all callers from then on.
    static ImportFormatRegistry registry;
    return registry;
}

void ImportFormatRegistry::add(int fileType, Launcher launcher)
{
    // Adding a file type a second time replaces its earlier launcher.
    m_launchers.insert(fileType, std::move(launcher));
}

bool ImportFormatRegistry::has(int fileType) const
{
    return m_launchers.contains(fileType);
}

int ImportFormatRegistry::run(int fileType, const ImportRequest& request) const
{
    const auto it = m_launchers.constFind(fileType);
    // An unknown type gives -1, the same value a launcher gives when no file was chosen, so
    // callers can't tell the two apart.
    return it == m_launchers.constEnd() ? -1 : (*it)(request);
}

namespace {

// Runs a dialog modally, handing every matrix it announces to the request.
template <class Dialog, class Signal>
int runDialog(Dialog* dialog, Signal announced, const ImportRequest& request)
{
    // The request is captured by reference, which works because exec() below blocks while the
    // caller's request is still alive.
    QObject::connect(dialog, announced, dialog, [&request](const QString& guid) {
        if (request.landed)
            request.landed(guid);
    });
    const int result = dialog->exec();
    // The dialog is deleted once control is back in the event loop, so events still queued for it
    // do no harm.
    dialog->deleteLater();
    return result;
}

// A table of one file (Excel or text) through the marked preview.
ImportFormatRegistry::Launcher tableImport(const QString& caption, const QString& filter)
{
    // The caption and filter are captured by copy because the launcher outlives the arguments of
    // tableImport.
    return [caption, filter](const ImportRequest& request) {
        const QString file = request.chooseFile(caption, filter);
        if (file.isEmpty())
            return -1;
        return runDialog(new loadDataFromExcelDlg2(file, request.project), &loadDataFromExcelDlg2::signal_selectedNode,
                         request);
    };
}

// A folder of spectrum files of one kind.
template <class Dialog>
ImportFormatRegistry::Launcher folderImport()
{
    // The signal is named through FolderSpectrumImportDlg, so Dialog must derive from that class
    // and take a project and a tree model.
    return [](const ImportRequest& request) {
        return runDialog(new Dialog(request.project, request.treeModel), &FolderSpectrumImportDlg::selectedNewNode,
                         request);
    };
}

} // namespace

void registerImportFormats(ImportFormatRegistry& registry)
{
    // These captions are translated once, at registration; the MATLAB launcher translates its own
    // on each run.
    registry.add(DataFileType::Excel,
                 tableImport(ImportFormatRegistry::tr("Open Excel File"), ImportFormatRegistry::tr("Excel File(*.xls *.xlsx)")));
    registry.add(DataFileType::Ascii, tableImport(ImportFormatRegistry::tr("Open ASCII File"),
                                                  ImportFormatRegistry::tr("ASCII File(*.txt *.csv *.tsv *.dat)")));
    registry.add(DataFileType::Matlab, [](const ImportRequest& request) {
        const QString file =
            request.chooseFile(ImportFormatRegistry::tr("Open Matlab File"), ImportFormatRegistry::tr("Matlab File(*.mat)"));
        if (file.isEmpty())
            return -1;
        return runDialog(new loadDataFromMatlabDlg(file, request.project), &loadDataFromMatlabDlg::selectedNewNode, request);
    });
    registry.add(DataFileType::Spc, folderImport<loadDataFromSpcDlg>());
    registry.add(DataFileType::Spa, folderImport<loadDataFromSpaDlg>());
    registry.add(DataFileType::Jcamp, folderImport<LoadDataFromJcampDlg>());
    registry.add(DataFileType::Foss, folderImport<LoadDataFromFossDlg>());
}
