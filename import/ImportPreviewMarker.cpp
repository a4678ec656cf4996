/*
 * Assigns roles to whole rows and columns of the import preview and builds its context menus. A
 * role is an entry in one of the dialog's mark lists, and a line without an entry counts as plain
 * data, a sample row or an X column. The marking methods read the dialog's whole-line selection,
 * change the lists and refresh the table; the cells themselves stay untouched. The menus first
 * settle which lines are selected, then send their entries to the dialog's slots.
 */
#include "import/ImportPreviewMarker.h"

#include "import/core/LoadDataTableModel.h"
#include "import/loadDataFromExcelDlg2.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <climits>

ImportPreviewMarker::ImportPreviewMarker(loadDataFromExcelDlg2& dlg) : m_dlg(dlg), marks(dlg.marks) {}

void ImportPreviewMarker::markColNames()
{
    // A row has one role at most, so adding it to one list means taking it out of the other two.
    // The other marking methods keep the same rule, and sorting the rows relies on it.
    for (int r : m_dlg.wholeRows()) {
        ImportLineMarks::addLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markAxis()
{
    for (int r : m_dlg.wholeRows()) {
        ImportLineMarks::addLine(marks.axisRows, r);
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::excludeRows()
{
    for (int r : m_dlg.wholeRows()) {
        ImportLineMarks::addLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markSamples()
{
    // There is no list of sample rows: a row is a sample when it has no mark, so clearing all
    // three lists is enough.
    for (int r : m_dlg.wholeRows()) {
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markRowNames()
{
    // Columns have their own three lists, independent of the row marks, so a row mark and a column
    // mark can cross in one cell.
    for (int c : m_dlg.wholeCols()) {
        ImportLineMarks::addLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markY()
{
    for (int c : m_dlg.wholeCols()) {
        ImportLineMarks::addLine(marks.yCols, c);
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::excludeCols()
{
    for (int c : m_dlg.wholeCols()) {
        ImportLineMarks::addLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markX()
{
    // As with samples, an X column is one without a mark.
    for (int c : m_dlg.wholeCols()) {
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    m_dlg.refreshTable();
}

void ImportPreviewMarker::markNames()
{
    // Rows are tested first, so when both whole rows and whole columns are selected, only the rows
    // are marked.
    if (!m_dlg.wholeRows().isEmpty())
        markColNames();
    else if (!m_dlg.wholeCols().isEmpty())
        markRowNames();
}

void ImportPreviewMarker::exclude()
{
    // Rows win over columns here too.
    if (!m_dlg.wholeRows().isEmpty())
        excludeRows();
    else if (!m_dlg.wholeCols().isEmpty())
        excludeCols();
}

void ImportPreviewMarker::cellMenu(const QPoint& pos)
{
    // Columns are tested first here, the reverse of markNames, so a selection of the entire grid
    // opens the column menu.
    if (!m_dlg.wholeCols().isEmpty()) {
        columnMenu(pos);
        return;
    }
    if (!m_dlg.wholeRows().isEmpty()) {
        rowMenu(pos);
        return;
    }
    // The menu can live on the stack because exec() blocks until it closes.
    QMenu menu(&m_dlg);
    QObject::connect(menu.addAction(QIcon(QStringLiteral(":/res/cut.png")), tr("Cut")), &QAction::triggered,
                     &m_dlg, &loadDataFromExcelDlg2::on_btn_cut_clicked);
    QObject::connect(menu.addAction(QIcon(QStringLiteral(":/res/copy.png")), tr("Copy")), &QAction::triggered,
                     &m_dlg, &loadDataFromExcelDlg2::on_btn_copy_clicked);
    QObject::connect(menu.addAction(QIcon(QStringLiteral(":/res/paste.png")), tr("Paste")), &QAction::triggered,
                     &m_dlg, &loadDataFromExcelDlg2::on_btn_paste_clicked);
    menu.exec(QCursor::pos());
}

void ImportPreviewMarker::columnMenu(const QPoint& pos)
{
    if (!m_dlg.previewModel)
        return;
    // Gives -1 when the position lies on no column; the check before selectColumn relies on that.
    const int c = m_dlg.previewView->horizontalHeader()->logicalIndexAt(pos);
    QItemSelectionModel* sm = m_dlg.previewView->selectionModel();
    const QModelIndexList sel = sm->selectedIndexes();
    bool keep = false;
    if (!sel.isEmpty()) {
        int lo = INT_MAX, hi = -1;
        bool hasC = false;
        for (const QModelIndex& i : sel) {
            lo = std::min(lo, i.row());
            hi = std::max(hi, i.row());
            hasC = hasC || i.column() == c;
        }
        // Keeps the selection if it reaches over the full height and includes the clicked column,
        // so a menu action applies to several columns at once. With 20 rows, lo = 0 and hi = 19
        // give 20 and match. Otherwise the clicked column alone is selected.
        keep = (hi - lo + 1 == m_dlg.displayedRows()) && hasC;
    }
    if (!keep && c >= 0)
        m_dlg.previewView->selectColumn(c);

    QMenu menu(&m_dlg);
    // Returns the action so that the sort entries below can be disabled.
    auto add = [&](const QString& text, const QString& icon, void (loadDataFromExcelDlg2::*slot)()) {
        QAction* a = menu.addAction(QIcon(QStringLiteral(":/res/") + icon), text);
        QObject::connect(a, &QAction::triggered, &m_dlg, slot);
        return a;
    };
    add(tr("Sample Names"), QStringLiteral("Names.png"), &loadDataFromExcelDlg2::ConvertRowNames);
    add(tr("Y Variable"), QStringLiteral("Y.png"), &loadDataFromExcelDlg2::ConvertY);
    add(tr("X Variable"), QStringLiteral("X.png"), &loadDataFromExcelDlg2::ConvertX);
    add(tr("Exclude"), QStringLiteral("exclude_Btn.png"), &loadDataFromExcelDlg2::ExcludeCols);
    menu.addSeparator();
    add(tr("Delete column"), QStringLiteral("deleteCol.png"), &loadDataFromExcelDlg2::on_btn_delete_clicked);
    add(tr("Insert column"), QStringLiteral("InsertFixCol.png"), &loadDataFromExcelDlg2::on_btn_insertCol_clicked);
    add(tr("Insert Sample Index"), QStringLiteral("index123.png"),
        &loadDataFromExcelDlg2::on_btn_insertSampleIndex_clicked);
    // Read only now, because selectColumn above may have changed the selection. Sorting does
    // nothing unless exactly one column is selected, so its entries are disabled in other cases.
    const bool oneCol = m_dlg.wholeCols().size() == 1;
    add(tr("Sort Ascending"), QStringLiteral("incsort.png"), &loadDataFromExcelDlg2::on_btn_oderAscending_clicked)
        ->setEnabled(oneCol);
    add(tr("Sort Descending"), QStringLiteral("decsort.png"), &loadDataFromExcelDlg2::on_btn_oderDescending_clicked)
        ->setEnabled(oneCol);
    menu.addSeparator();
    add(tr("Cut"), QStringLiteral("cut.png"), &loadDataFromExcelDlg2::on_btn_cut_clicked);
    add(tr("Copy"), QStringLiteral("copy.png"), &loadDataFromExcelDlg2::on_btn_copy_clicked);
    add(tr("Paste"), QStringLiteral("paste.png"), &loadDataFromExcelDlg2::on_btn_paste_clicked);
    // The menu opens at the mouse pointer in screen coordinates; pos served only to find the
    // column.
    menu.exec(QCursor::pos());
}

void ImportPreviewMarker::rowMenu(const QPoint& pos)
{
    if (!m_dlg.previewModel)
        return;
    const int r = m_dlg.previewView->verticalHeader()->logicalIndexAt(pos);
    QItemSelectionModel* sm = m_dlg.previewView->selectionModel();
    const QModelIndexList sel = sm->selectedIndexes();
    bool keep = false;
    if (!sel.isEmpty()) {
        int lo = INT_MAX, hi = -1;
        bool hasR = false;
        for (const QModelIndex& i : sel) {
            lo = std::min(lo, i.column());
            hi = std::max(hi, i.column());
            hasR = hasR || i.row() == r;
        }
        // The same test as in columnMenu, turned round: the selection must reach over the full
        // width and include the clicked row to be kept.
        keep = (hi - lo + 1 == m_dlg.displayedCols()) && hasR;
    }
    if (!keep && r >= 0)
        m_dlg.previewView->selectRow(r);

    QMenu menu(&m_dlg);
    auto add = [&](const QString& text, const QString& icon, void (loadDataFromExcelDlg2::*slot)()) {
        QAction* a = menu.addAction(QIcon(QStringLiteral(":/res/") + icon), text);
        QObject::connect(a, &QAction::triggered, &m_dlg, slot);
        return a;
    };
    add(tr("Variable Names"), QStringLiteral("Names.png"), &loadDataFromExcelDlg2::ConvertColNames);
    add(tr("Axis"), QStringLiteral("xAxis.png"), &loadDataFromExcelDlg2::ConvertXAxis);
    add(tr("Samples"), QStringLiteral("Samples.png"), &loadDataFromExcelDlg2::ConvertSample);
    add(tr("Exclude"), QStringLiteral("exclude_Btn.png"), &loadDataFromExcelDlg2::ExcludeRows);
    menu.addSeparator();
    add(tr("Delete row"), QStringLiteral("delete.png"), &loadDataFromExcelDlg2::on_btn_delete_clicked);
    add(tr("Insert row"), QStringLiteral("InsertFixRow.png"), &loadDataFromExcelDlg2::on_btn_insertRow_clicked);
    add(tr("Insert Variable Index"), QStringLiteral("index123H.png"),
        &loadDataFromExcelDlg2::on_btn_insertVariableIndex_clicked);
    // Taken after selectRow, so the entries below are enabled according to the final selection.
    const QVector<int> rows = m_dlg.wholeRows();
    // The first row has nothing above it to swap with, so a selection that includes it can't be
    // shifted up.
    add(tr("Shift Up"), QStringLiteral("up.png"), &loadDataFromExcelDlg2::on_btn_Up_clicked)
        ->setEnabled(!rows.contains(0));
    // Likewise for the last row: in a grid of 10 rows, a selection containing row 9 disables the
    // entry.
    add(tr("Shift Down"), QStringLiteral("down.png"), &loadDataFromExcelDlg2::on_btn_Down_clicked)
        ->setEnabled(!rows.contains(m_dlg.displayedRows() - 1));
    // An average needs at least two rows, the same limit averageRows applies.
    add(tr("Average Samples"), QStringLiteral("average-sample.png"), &loadDataFromExcelDlg2::on_btn_Average_clicked)
        ->setEnabled(rows.size() > 1);
    menu.addSeparator();
    add(tr("Cut"), QStringLiteral("cut.png"), &loadDataFromExcelDlg2::on_btn_cut_clicked);
    add(tr("Copy"), QStringLiteral("copy.png"), &loadDataFromExcelDlg2::on_btn_copy_clicked);
    add(tr("Paste"), QStringLiteral("paste.png"), &loadDataFromExcelDlg2::on_btn_paste_clicked);
    menu.exec(QCursor::pos());
}
