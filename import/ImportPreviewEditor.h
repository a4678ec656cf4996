#pragma once

#include <QCoreApplication>
#include <QVariant>
#include <QVector>

class CellGrid;
class ImportLineMarks;
class loadDataFromExcelDlg2;

// The edits of the table import dialog's preview before the matrix is
// assembled: deleting, inserting and moving rows and columns, index lines,
// sorting, the clipboard and averaging of sample rows. Every operation works
// on the grid as it is displayed (transposed or not) and keeps the line
// marks on the lines they were set on. The dialog owns it and calls it from
// its buttons and menus.
class ImportPreviewEditor
{
    Q_DECLARE_TR_FUNCTIONS(loadDataFromExcelDlg2)
public:
    explicit ImportPreviewEditor(loadDataFromExcelDlg2& dlg);

    int displayedRows() const;
    int displayedCols() const;

    void deleteLines();
    void insertRows();
    void insertCols();
    void insertSampleIndex();
    void insertVariableIndex();
    void shiftRows(bool up);
    void sortRows(bool ascending);
    QString copySelection();
    void cutSelection();
    void pasteClipboard();
    void averageRows();

private:
    bool isTransposed() const;
    QVector<int> wholeRows() const;
    QVector<int> wholeCols() const;
    void refreshTable();
    void refreshModel();
    void getSelectionLeftTop(int& r0, int& c0, int& r1, int& c1);
    // Grid operations in displayed orientation.
    const QVariant& displayedCell(int row, int col) const;
    void setDisplayedCell(int row, int col, const QVariant& v);
    void removeDisplayedRows(const QVector<int>& rows);
    void removeDisplayedCols(const QVector<int>& cols);
    void insertDisplayedRows(int p, int n);
    void insertDisplayedCols(int p, int n);
    void swapDisplayedRows(int a, int b);
    void reorderDisplayedRows(const QVector<int>& order);

    loadDataFromExcelDlg2& m_dlg;
    CellGrid& cells;
    ImportLineMarks& marks;
};
