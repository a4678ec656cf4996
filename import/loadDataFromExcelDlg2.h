#pragma once

#include "import/core/CellGrid.h"
#include "import/core/ImportLineMarks.h"

#include <QDialog>
#include <QFileInfo>
#include <QItemSelection>

#include <memory>

class ImportPreviewEditor;
class ImportPreviewMarker;
class ReaderWaitDialog;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QLineEditDelegate4QVariant;

namespace QXlsx {
class LoadDataTableModel;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The import of one Excel sheet (.xls, .xlsx) or one delimited text table
// into a new data matrix of the project. The file is read into a grid of
// cells, shown in an editable preview where the user marks names, axis, Y
// and excluded lines; OK builds the matrix and appends it to the root.
class loadDataFromExcelDlg2 : public QDialog
{
    Q_OBJECT
    // The preview's edits and marks work on the grid and marks held here.
    friend class ImportPreviewEditor;
    friend class ImportPreviewMarker;

public:
    loadDataFromExcelDlg2(const QString& fileName, KVB::Interfaces::NodeBase* root);
    ~loadDataFromExcelDlg2() override;

    bool isExcelMode() const { return m_excelMode; }
    const CellGrid& cellGrid() const { return cells; }
    const ImportLineMarks& lineMarks() const { return marks; }
    QXlsx::LoadDataTableModel* model() const { return previewModel; }
    QTableView* previewTable() const { return previewView; }
    QComboBox* sheetComboBox() const { return sheetCombo; }
    // The text file was refused when it was read (no readable table, too
    // large): the user has been told, and there is nothing to mark.
    bool refusedFile() const { return m_refused; }
    // The user cancelled the listing of the workbook's sheets: there is
    // nothing to show.
    bool cancelledFile() const { return m_cancelled; }

    // Does not open when the text file was refused or the listing of the
    // sheets cancelled: Rejected at once.
    int exec() override;

signals:
    // The GUID of the matrix just added, before the dialog is accepted.
    void signal_selectedNode(QString guid);

public slots:
    void excelSheetPreview(const QString& sheetName);
    void asciiSheetPreview();
    void asciiSheetPreview(const QString& delimiter);
    void on_decimiter_space_clicked(bool checked);
    void on_decimiter_tab_clicked(bool checked);
    void on_decimiter_comma_clicked(bool checked);
    void on_decimiter_semicolon_clicked(bool checked);
    void on_decimiter_other_clicked(bool checked);
    void on_decimiter_customer_changed(const QString& text);

    void ConvertNames();
    void ConvertX();
    void ConvertY();
    void ConvertXAxis();
    void ConvertSample();
    void ConvertRowNames();
    void ConvertColNames();
    void Exclude();
    void ExcludeRows();
    void ExcludeCols();
    void IncludeRows();
    void IncludeCols();
    void getSelectionLeftTop(int& LeftTopRow, int& LeftTopCol, int& BottomRightRow, int& BottomRightCol);
    void on_dataPreviewTabMenu(const QPoint& pos);
    void on_dataPreviewHHeaderTabMenu(const QPoint& pos);
    void on_dataPreviewVHeaderTabMenu(const QPoint& pos);
    void on_Tabview_itemSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_Tabview_currentCellChanged(const QModelIndex& current, const QModelIndex& previous);

    void slot_ok();
    void on_btn_delete_clicked();
    void on_btn_insertSampleIndex_clicked();
    void on_btn_insertVariableIndex_clicked();
    void on_btn_insertRow_clicked();
    void on_btn_insertCol_clicked();
    void on_btn_copy_clicked();
    void on_btn_cut_clicked();
    void on_btn_paste_clicked();
    void on_btn_oderAscending_clicked();
    void on_btn_oderDescending_clicked();
    void on_btn_Up_clicked();
    void on_btn_Down_clicked();
    void on_btn_Average_clicked();

    void slot_Trs(int state);
    void refreshTable();
    void refreshModel();

private:
    void buildLayout();
    QPushButton* addToolButton(const QString& text, const QString& icon, void (loadDataFromExcelDlg2::*slot)(),
                               bool enabled);
    void openWorkbook();
    void installGrid();
    void connectSelectionSignals();
    void setSelectionButtonsEnabled(bool enabled);
    void showWarning(const QString& text, const QString& title);
    bool isTransposed() const;
    QVector<int> wholeRows() const;
    QVector<int> wholeCols() const;
    // The grid's size in displayed orientation.
    int displayedRows() const;
    int displayedCols() const;

    QFileInfo* fileInfo = nullptr;
    bool m_excelMode = false;
    bool m_refused = false;
    bool m_cancelled = false;
    CellGrid cells;
    QString currentSheet;
    // The entry of the sheet combo whose grid is shown.
    int m_shownSheet = -1;
    KVB::Interfaces::NodeBase* rootNode = nullptr;
    QComboBox* sheetCombo = nullptr;
    QCheckBox* transposeCheck = nullptr;
    QTableView* previewView = nullptr;
    QXlsx::LoadDataTableModel* previewModel = nullptr;
    QLineEditDelegate4QVariant* cellDelegate = nullptr;
    QLineEdit* separatorEdit = nullptr;
    QRadioButton* radioSpace = nullptr;
    QRadioButton* radioTab = nullptr;
    QRadioButton* radioComma = nullptr;
    QRadioButton* radioSemicolon = nullptr;
    QRadioButton* radioOther = nullptr;
    ImportLineMarks marks;

    QPushButton* btnNames = nullptr;
    QPushButton* btnX = nullptr;
    QPushButton* btnY = nullptr;
    QPushButton* btnAxis = nullptr;
    QPushButton* btnSamples = nullptr;
    QPushButton* btnExclude = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnInsertSampleIndex = nullptr;
    QPushButton* btnInsertVariableIndex = nullptr;
    QPushButton* btnInsertRow = nullptr;
    QPushButton* btnInsertCol = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnCut = nullptr;
    QPushButton* btnPaste = nullptr;
    QPushButton* btnAscending = nullptr;
    QPushButton* btnDescending = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnAverage = nullptr;

    // The wait for the reader of .xls workbooks, which the user may cancel.
    ReaderWaitDialog* m_readerWait = nullptr;

    std::unique_ptr<ImportPreviewEditor> m_editor;
    std::unique_ptr<ImportPreviewMarker> m_marker;
};
