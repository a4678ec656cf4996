#pragma once

#include "import/PreviewChoice.h"
#include "import/core/FolderImportBundle.h"

#include <QDialog>
#include <QFileInfo>
#include <QString>

#include <memory>

class FolderBlockImporter;
class FolderFilePreviewer;
class MyLineEdit;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTreeWidgetItem;
class ReaderWaitDialog;
class tree_view;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// "Load Data from File Folder": adds the data of files picked in a folder
// (text tables, Excel workbooks, SPC spectra) to an existing matrix.
//
// The user ticks files in the folder tree's file list; each ticked file is
// previewed in a table, already split and transposed as the settings say,
// and Apply reads the previewed cells (not the file) into rows: the header
// counts say which rows and columns are names, the X-axis mode where the
// axis comes from (none, a row of the file, or the user's start and end).
// The rows are put behind the target's samples and the target is refilled
// in place; processed files leave the list, so repeated Applies walk
// through the picked files, and "The Same Setting Applied to all Files"
// reads them all at once. Rows on an axis that is not the target's (by
// KVB::Interfaces::sameAxis) resample the target's samples onto theirs;
// where that takes the columns of sets or the variables of models, the
// user is asked first (ResampleQuestion), and No adds nothing and puts the
// lists and the preview back.
//
// Workbooks of Excel 97-2003 are read by the reader process, whose wait the
// user may cancel (ReaderWaitDialog). A cancelled reading puts the choice
// back on the file and sheet the preview shows; when that entry has been
// imported meanwhile (Apply moves on to the next), the preview is emptied
// and the user told. A cancel during an Apply to all files adds nothing and
// puts the lists and the preview back as they were when Apply was pressed.
class loadFileFromFoldDlg : public QDialog
{
    Q_OBJECT
    // The panels, the previews and Apply's reading work on the widgets and
    // state held here.
    friend class FolderBlockImporter;
    friend class FolderFilePreviewer;
    friend class FolderImportPanels;

public:
    // The parent is not used: the dialog is a window of its own.
    loadFileFromFoldDlg(KVB::Interfaces::NodeMatrix* target, QWidget* parent = nullptr);
    ~loadFileFromFoldDlg() override;

    tree_view* folderTree() const { return m_tree; }
    QAbstractItemModel* previewModel() const { return m_model; }
    bool isApplied() const { return m_applied; }

public slots:
    void setComboBox(QTreeWidgetItem* item, int column);
    void clearComBoxItems(QString path);
    void on_lineEdit_filePath_textChanged();
    void dataPreview(QString fileName);
    void excelFileView(QString sheetName);
    void spcFileView();
    void textFileView();
    void loadExcelSheetNames();
    void isContainX(int mode);
    void btnOKRespond();
    bool btnAppRespond();
    void isAuto(bool on);
    void isSpacing(bool on);
    void isTab(bool on);
    void isComma(bool on);
    void isSemicolon(bool on);
    void rowDeleted(int n);
    void colDeleted(int n);
    void rowSelectHeaders(int n);
    void colSelectHeaders(int n);
    void isTrs(int state);
    void delSpinBoxChange(int state);
    void conSpinBoxChange(int state);
    void sameChange(QString unused = QString());

public:
    // Dispatch of one Apply by the target's state and the X-axis mode.
    void importIntoEmptyTarget(FolderImportBundle& b);
    void importIntoTargetWithAxis(FolderImportBundle& b);
    void importIntoTargetWithoutAxis(FolderImportBundle& b);
    // The target's content in front of the bundle's samples.
    void mergeWithoutAxis(KVB::Interfaces::NodeMatrix* target, FolderImportBundle& b);
    void mergeWithAxis(KVB::Interfaces::NodeMatrix* target, FolderImportBundle& b);
    // The block readers, one per X-axis case.
    void readBlockNoAxis(FolderImportBundle& b);
    void readBlockNoAxisMatched(KVB::Interfaces::NodeMatrix* target, FolderImportBundle& b);
    void readBlockAxisInFile(FolderImportBundle& b);
    void readBlockAxisFromConditions(FolderImportBundle& b);

private:
    // The previews call this when the user cancelled the reading of file.
    void readingCancelled(const QString& file) { m_cancelledReading.note(file); }
    void settleCancelledReading();
    // The separator and header controls that suit the chosen file.
    void enableForFile();

    void buildWidgets();
    // Drops the current sheet of a workbook, or the current file once it has
    // no sheet left; the next entry is previewed.
    void removeCurrentEntry();
    // Shows a new preview (owned) and applies the header maxima and the
    // enabling of OK and Apply; allMaxima false sets only the maxima of the
    // checked header boxes.
    void setPreviewModel(QAbstractItemModel* model, bool allMaxima = true);
    // An unreadable file: an empty preview, so that nothing of the previous
    // file can be applied under this one's name, and a message.
    void refuseFile(const QString& reason);
    void showAllLines();
    QString suffix() const;

    KVB::Interfaces::NodeMatrix* m_target = nullptr;
    QString m_folderPath;
    QString m_filePath;
    QFileInfo m_fileInfo;
    QAbstractItemModel* m_model = nullptr;
    bool m_applied = false;
    // While an Apply runs, the preview it started from: kept, to be shown
    // again should the Apply add nothing (a reading cancelled during an
    // Apply to all files, a resample the user declined).
    QAbstractItemModel* m_heldModel = nullptr;
    // Settled when the outermost action that may read files ends.
    CancelledReading m_cancelledReading{[this] { settleCancelledReading(); }};
    // OK is about to close the dialog: a cancelled reading needs no word.
    bool m_closing = false;

    tree_view* m_tree = nullptr;
    MyLineEdit* m_filePathEdit = nullptr;
    QComboBox* m_fileNames = nullptr;
    QComboBox* m_sheetNames = nullptr;
    QLabel* m_sheetLabel = nullptr;
    QCheckBox* m_transpose = nullptr;
    QRadioButton* m_auto = nullptr;
    QRadioButton* m_blank = nullptr;
    QRadioButton* m_tab = nullptr;
    QRadioButton* m_comma = nullptr;
    QRadioButton* m_semicolon = nullptr;
    QCheckBox* m_deleteHeader = nullptr;
    QSpinBox* m_deleteRows = nullptr;
    QSpinBox* m_deleteCols = nullptr;
    QCheckBox* m_retainHeader = nullptr;
    QSpinBox* m_headerRows = nullptr;
    QSpinBox* m_headerCols = nullptr;
    QComboBox* m_xAxisMode = nullptr;
    QLineEdit* m_xLocation = nullptr;
    QLineEdit* m_curStart = nullptr;
    QLineEdit* m_curEnd = nullptr;
    QLineEdit* m_curLength = nullptr;
    QLineEdit* m_impStart = nullptr;
    QLineEdit* m_impEnd = nullptr;
    QLineEdit* m_impLength = nullptr;
    QLineEdit* m_tarStart = nullptr;
    QLineEdit* m_tarEnd = nullptr;
    QLineEdit* m_tarLength = nullptr;
    QTableView* m_preview = nullptr;
    QCheckBox* m_xyPairs = nullptr;
    QCheckBox* m_ignoreFile = nullptr;
    QCheckBox* m_sameSetting = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_apply = nullptr;

    std::unique_ptr<PreviewChoice> m_choice;
    ReaderWaitDialog* m_readerWait = nullptr;
    std::unique_ptr<FolderFilePreviewer> m_previewer;
    std::unique_ptr<FolderBlockImporter> m_blocks;
};
