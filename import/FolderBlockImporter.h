#pragma once

#include "import/core/FolderImportBundle.h"

#include <QCoreApplication>

class loadFileFromFoldDlg;

// One Apply of the folder import dialog: turns the preview table into rows
// of the bundle by the dialog's header counts and X-axis settings, file by
// file while "The Same Setting Applied to all Files" is checked. Each kind
// is one of the X-axis cases; a file that does not fit is skipped or ends
// the run as the user answers.
class FolderBlockImporter
{
    Q_DECLARE_TR_FUNCTIONS(loadFileFromFoldDlg)
public:
    enum class Kind { NoAxis, NoAxisMatched, AxisInFile, AxisFromConditions };

    explicit FolderBlockImporter(loadFileFromFoldDlg& dlg);

    void read(Kind kind, FolderImportBundle& b);

private:
    loadFileFromFoldDlg& m_dlg;
};
