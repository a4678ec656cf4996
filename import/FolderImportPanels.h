#pragma once

#include <QCoreApplication>

class loadFileFromFoldDlg;

// The widgets and layout of the folder import dialog: the folder tree and
// file list on the left; the file and sheet lists, the separator and header
// count panel, the X-axis panel, the preview and the buttons on the right.
class FolderImportPanels
{
    Q_DECLARE_TR_FUNCTIONS(loadFileFromFoldDlg)
public:
    // Creates the dialog's widgets (children of the dialog, stored in its
    // members) and lays them out.
    static void build(loadFileFromFoldDlg& d);
};
