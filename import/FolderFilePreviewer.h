#pragma once

#include <QCoreApplication>
#include <QString>

class loadFileFromFoldDlg;

// The previews of the folder import dialog: reads the file the dialog has
// chosen (a text table split as the separator buttons say, a sheet of an
// Excel workbook, or the spectra of an SPC file) into the preview table, or
// refuses it through the dialog. Apply reads the preview, not the file.
class FolderFilePreviewer
{
    Q_DECLARE_TR_FUNCTIONS(loadFileFromFoldDlg)
public:
    explicit FolderFilePreviewer(loadFileFromFoldDlg& dlg);

    void showText();
    // Fills the sheet list with the workbook's sheets that hold a table.
    void loadSheetNames();
    void showSheet(const QString& sheetName);
    void showSpc();

private:
    loadFileFromFoldDlg& m_dlg;
};
