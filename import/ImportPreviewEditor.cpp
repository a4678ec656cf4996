/*
 * Carries out the edits of the import preview directly on the dialog's cell grid and line marks.
 * Callers think in displayed rows and columns; the small helpers at the top translate these to the
 * stored grid, which stays as it is when the view is transposed. An edit that moves, inserts or
 * removes lines must change the grid and the three mark lists of that direction together, or marks
 * end up on the wrong lines. The edits finish by having the dialog refresh its model or table.
 */
#include "import/ImportPreviewEditor.h"

#include "import/core/LoadDataTableModel.h"
#include "import/core/TextTableReader.h"
#include "import/loadDataFromExcelDlg2.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QTableView>

#include <algorithm>
#include <climits>

// Binds references to the dialog's own grid and marks instead of copying them, so the editor must
// not outlive the dialog.
ImportPreviewEditor::ImportPreviewEditor(loadDataFromExcelDlg2& dlg)
    : m_dlg(dlg), cells(dlg.cells), marks(dlg.marks)
{
}

bool ImportPreviewEditor::isTransposed() const
{
    return m_dlg.isTransposed();
}

QVector<int> ImportPreviewEditor::wholeRows() const
{
    return m_dlg.wholeRows();
}

QVector<int> ImportPreviewEditor::wholeCols() const
{
    return m_dlg.wholeCols();
}

void ImportPreviewEditor::refreshTable()
{
    m_dlg.refreshTable();
}

void ImportPreviewEditor::refreshModel()
{
    m_dlg.refreshModel();
}

void ImportPreviewEditor::getSelectionLeftTop(int& r0, int& c0, int& r1, int& c1)
{
    m_dlg.getSelectionLeftTop(r0, c0, r1, c1);
}

int ImportPreviewEditor::displayedRows() const
{
    // A stored grid of 3 rows and 5 columns shows as 5 rows and 3 columns when transposed.
    return isTransposed() ? cells.columnCount() : cells.rowCount();
}

int ImportPreviewEditor::displayedCols() const
{
    return isTransposed() ? cells.rowCount() : cells.columnCount();
}

const QVariant& ImportPreviewEditor::displayedCell(int row, int col) const
{
    // When transposed, the displayed cell (2, 0) is the stored cell (0, 2). The result is a
    // reference into the grid, so don't hold on to it across an edit.
    return isTransposed() ? cells.at(col, row) : cells.at(row, col);
}

void ImportPreviewEditor::setDisplayedCell(int row, int col, const QVariant& v)
{
    if (isTransposed())
        cells.set(col, row, v);
    else
        cells.set(row, col, v);
}

void ImportPreviewEditor::removeDisplayedRows(const QVector<int>& rows)
{
    // A displayed row is a stored column when transposed, so the opposite grid operation is
    // needed. The helpers below follow the same pattern.
    if (isTransposed())
        cells.removeColumns(rows);
    else
        cells.removeRows(rows);
}

void ImportPreviewEditor::removeDisplayedCols(const QVector<int>& cols)
{
    if (isTransposed())
        cells.removeRows(cols);
    else
        cells.removeColumns(cols);
}

void ImportPreviewEditor::insertDisplayedRows(int p, int n)
{
    if (isTransposed())
        cells.insertColumns(p, n);
    else
        cells.insertRows(p, n);
}

void ImportPreviewEditor::insertDisplayedCols(int p, int n)
{
    if (isTransposed())
        cells.insertRows(p, n);
    else
        cells.insertColumns(p, n);
}

void ImportPreviewEditor::swapDisplayedRows(int a, int b)
{
    if (isTransposed())
        cells.swapColumns(a, b);
    else
        cells.swapRows(a, b);
}

void ImportPreviewEditor::reorderDisplayedRows(const QVector<int>& order)
{
    if (isTransposed())
        cells.reorderColumns(order);
    else
        cells.reorderRows(order);
}

// ---------------------------------------------------------------- editing

void ImportPreviewEditor::deleteLines()
{
    QVector<int> rows = wholeRows();
    QVector<int> cols = wholeCols();
    // Whole rows take precedence; columns are deleted only when no whole row is selected.
    if (!rows.isEmpty()) {
        std::sort(rows.begin(), rows.end());
        removeDisplayedRows(rows);
        // The marks are updated from the highest row down, so the indexes still to come stay
        // valid. With rows 2 and 5 deleted, handling 2 first would turn the old row 5 into row 4
        // and the second step would hit the wrong mark.
        for (int i = rows.size() - 1; i >= 0; --i)
            for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
                ImportLineMarks::removeLineIndex(*l, rows[i]);
    } else if (!cols.isEmpty()) {
        std::sort(cols.begin(), cols.end());
        removeDisplayedCols(cols);
        for (int i = cols.size() - 1; i >= 0; --i)
            for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
                ImportLineMarks::removeLineIndex(*l, cols[i]);
    }
    refreshModel();
}

void ImportPreviewEditor::insertRows()
{
    bool ok = false;
    const int n = QInputDialog::getInt(&m_dlg, tr("Insert rows"), tr("The number of rows to insert:"), 1, 1, 100000, 1,
                                       &ok);
    if (!ok)
        return;
    int r0, c0, r1, c1;
    getSelectionLeftTop(r0, c0, r1, c1);
    // The new rows go in at the top row of the selection.
    insertDisplayedRows(r0, n);
    // shiftLineIndexes takes no count, so it is called once for each inserted row.
    for (int k = 0; k < n; ++k)
        for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
            ImportLineMarks::shiftLineIndexes(*l, r0);
    refreshModel();
}

void ImportPreviewEditor::insertCols()
{
    bool ok = false;
    const int n = QInputDialog::getInt(&m_dlg, tr("Insert columns"), tr("The number of columns to insert:"), 1, 1,
                                       100000, 1, &ok);
    if (!ok)
        return;
    int r0, c0, r1, c1;
    getSelectionLeftTop(r0, c0, r1, c1);
    // The new columns go in at the left column of the selection; the column marks then follow, one
    // call per column.
    insertDisplayedCols(c0, n);
    for (int k = 0; k < n; ++k)
        for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
            ImportLineMarks::shiftLineIndexes(*l, c0);
    refreshModel();
}

void ImportPreviewEditor::insertSampleIndex()
{
    if (cells.isEmpty())
        return;
    insertDisplayedCols(0, 1);
    // The old marks are shifted before the new column is marked; the other way round, the new mark
    // 0 would be shifted along with them.
    for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
        ImportLineMarks::shiftLineIndexes(*l, 0);
    marks.rowNameCols.prepend(0);
    // Name and axis rows get no number and don't use one up: with row 0 as the name row, rows 1, 2
    // and 3 get 1, 2 and 3. Excluded rows are numbered like samples.
    int counter = 1;
    for (int r = 0; r < displayedRows(); ++r)
        if (!marks.colNameRows.contains(r) && !marks.axisRows.contains(r))
            setDisplayedCell(r, 0, counter++);
    refreshModel();
}

void ImportPreviewEditor::insertVariableIndex()
{
    if (cells.isEmpty())
        return;
    insertDisplayedRows(0, 1);
    // As with the sample index, existing marks move first and the new row 0 is marked as a name
    // row afterwards.
    for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
        ImportLineMarks::shiftLineIndexes(*l, 0);
    marks.colNameRows.prepend(0);
    // Only row name and Y columns are skipped, so with column 0 holding the names, column 1 gets
    // number 1.
    int counter = 1;
    for (int c = 0; c < displayedCols(); ++c)
        if (!marks.rowNameCols.contains(c) && !marks.yCols.contains(c))
            setDisplayedCell(0, c, counter++);
    refreshModel();
}

void ImportPreviewEditor::shiftRows(bool up)
{
    const int R = displayedRows();
    QVector<int> rows;
    // A row already at the edge it would move towards has no neighbour to swap with and is left
    // out, which keeps every swap inside the grid.
    for (int r : wholeRows())
        if (up ? (r > 0 && r <= R - 1) : (r >= 0 && r < R - 1))
            rows.append(r);
    std::sort(rows.begin(), rows.end());
    // Moving down must start with the lowest row on screen. For rows 2 and 3, swapping 3 with 4
    // and then 2 with 3 moves both by one; starting with row 2 would swap it to 3 and then carry
    // it on to 4.
    if (!up)
        std::reverse(rows.begin(), rows.end());
    QVector<int> moved;
    for (int r : rows) {
        const int other = up ? r - 1 : r + 1;
        swapDisplayedRows(r, other);
        // The marks swap along with the contents, so a name row stays a name row in its new place.
        for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
            ImportLineMarks::swapLineMark(*l, r, other);
        moved.append(other);
    }
    refreshTable();
    m_dlg.previewView->setFocus();
    // Selects the rows again at their new positions, so that pressing the button repeatedly keeps
    // moving the same rows.
    for (int r : moved)
        m_dlg.previewView->selectionModel()->select(m_dlg.previewModel->index(r, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

namespace {
bool variantLess(const QVariant& a, const QVariant& b)
{
    const bool an = a.type() == QVariant::Double || a.type() == QVariant::Int || a.type() == QVariant::LongLong;
    const bool bn = b.type() == QVariant::Double || b.type() == QVariant::Int || b.type() == QVariant::LongLong;
    // Two numbers compare by value, which puts 9 before 10; as text the order would be the
    // reverse.
    if (an && bn)
        return a.toDouble() < b.toDouble();
    // A null cell sorts before one that isn't null. Two null cells fall through to the text
    // comparison and tie there.
    if (a.isNull() != b.isNull())
        return a.isNull();
    return a.toString() < b.toString();
}
} // namespace

void ImportPreviewEditor::sortRows(bool ascending)
{
    const QVector<int> cols = wholeCols();
    // The sort key is one column; with none or several selected nothing happens.
    if (cols.size() != 1)
        return;
    const int c = cols.first();
    const int R = displayedRows();
    QVector<int> samples;
    // Only unmarked rows take part in the sort. Name, axis and excluded rows are placed separately
    // below.
    for (int r = 0; r < R; ++r)
        if (!marks.colNameRows.contains(r) && !marks.axisRows.contains(r) && !marks.excludedRows.contains(r))
            samples.append(r);
    // Equal keys come out in reverse of their previous order when ascending
    // (each new one goes before its equals); descending is the exact reverse.
    std::reverse(samples.begin(), samples.end());
    // Only the row indexes are sorted here. The grid must stay unchanged meanwhile, because the
    // comparison reads the cells through those indexes.
    std::stable_sort(samples.begin(), samples.end(),
                     [&](int a, int b) { return variantLess(displayedCell(a, c), displayedCell(b, c)); });
    if (!ascending)
        std::reverse(samples.begin(), samples.end());
    // Lists the old row indexes in their new order. With 6 rows, names in row 0, axis in 1 and row
    // 3 excluded, it is 0, 1, the sorted 2, 4 and 5, then 3. Each row appears once only if it
    // carries at most one mark.
    QVector<int> order = marks.colNameRows + marks.axisRows + samples + marks.excludedRows;
    reorderDisplayedRows(order);
    // The counts are taken before the lists are cleared, since the new mark positions are derived
    // from them.
    const int k = marks.colNameRows.size();
    const int a = marks.axisRows.size();
    const int e = marks.excludedRows.size();
    marks.colNameRows.clear();
    marks.axisRows.clear();
    marks.excludedRows.clear();
    for (int i = 0; i < k; ++i)
        marks.colNameRows.append(i);
    for (int i = 0; i < a; ++i)
        marks.axisRows.append(k + i);
    // Excluded rows now sit at the end: with R = 6 and e = 1 the only one is row 5.
    for (int i = 0; i < e; ++i)
        marks.excludedRows.append(R - e + i);
    refreshModel();
}

QString ImportPreviewEditor::copySelection()
{
    QItemSelectionModel* sm = m_dlg.previewView->selectionModel();
    if (!sm || !m_dlg.previewModel)
        return QString();
    const QModelIndexList sel = sm->selectedIndexes();
    if (sel.isEmpty())
        return QString();
    // Finds the smallest rectangle around the selected cells, which need not be contiguous.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& i : sel) {
        top = std::min(top, i.row());
        left = std::min(left, i.column());
        bottom = std::max(bottom, i.row());
        right = std::max(right, i.column());
    }
    const int w = right - left + 1;
    // Each entry starts as a lone tab, so a cell inside the rectangle that isn't selected still
    // takes up its column and the ones after it stay aligned.
    QVector<QString> entries(qsizetype(bottom - top + 1) * w, QStringLiteral("\t"));
    for (const QModelIndex& i : sel) {
        const QString t = m_dlg.previewModel->data(i, Qt::DisplayRole).toString();
        // Entries are stored row by row. For a selection from (2, 3) to (4, 4), w is 2 and cell
        // (3, 4) goes to entry 1 * 2 + 1 = 3. The last column gets no trailing tab.
        entries[qsizetype(i.row() - top) * w + (i.column() - left)] = i.column() == right ? t : QString(t + QLatin1Char('\t'));
    }
    QStringList lines;
    for (int r = 0; r <= bottom - top; ++r) {
        QString line;
        for (int c = 0; c < w; ++c)
            line += entries[qsizetype(r) * w + c];
        lines.append(line);
    }
    const QString text = lines.join(QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(text);
    return text;
}

void ImportPreviewEditor::cutSelection()
{
    QItemSelectionModel* sm = m_dlg.previewView->selectionModel();
    if (!sm || sm->selectedIndexes().isEmpty())
        return;
    // Copying has to come first, because the loop below blanks the same cells.
    copySelection();
    for (const QModelIndex& i : sm->selectedIndexes())
        setDisplayedCell(i.row(), i.column(), QVariant());
    refreshTable();
}

void ImportPreviewEditor::pasteClipboard()
{
    QItemSelectionModel* sm = m_dlg.previewView->selectionModel();
    if (!sm)
        return;
    const QModelIndexList sel = sm->selectedIndexes();
    if (sel.isEmpty())
        return;
    // Only the top left corner of the selection matters; the clipboard text decides how large the
    // pasted block is.
    int top = INT_MAX, left = INT_MAX;
    for (const QModelIndex& i : sel) {
        top = std::min(top, i.row());
        left = std::min(left, i.column());
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text copied from a spreadsheet ends with a line break: that is no line
    // of its own and must not blank the row below the block.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int R = displayedRows();
    const int C = displayedCols();
    for (int i = 0; i < lines.size(); ++i) {
        const int r = top + i;
        // Lines and fields beyond the edge of the grid are dropped; pasting never adds rows or
        // columns.
        if (r >= R)
            break;
        QString line = lines[i];
        // The text was split at line feeds only, so lines ending in CR LF still carry the CR.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QChar sep;
        // The first separator in this order that occurs in the line is used, decided anew for each
        // line. So "1,5;2,5" splits at the semicolon into "1,5" and "2,5" and keeps its commas. A
        // line with none of them is a single field.
        for (QChar s : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(','), QLatin1Char(' ')})
            if (line.contains(s)) {
                sep = s;
                break;
            }
        const QStringList fields = sep.isNull() ? QStringList{line} : line.split(sep);
        for (int j = 0; j < fields.size(); ++j) {
            const int c = left + j;
            if (c >= C)
                break;
            double v;
            // Numbers are stored as doubles rather than text, so that sorting compares them by
            // value.
            if (TextTableReader::parseNumber(fields[j], v))
                setDisplayedCell(r, c, v);
            else
                setDisplayedCell(r, c, fields[j]);
        }
    }
    refreshTable();
}

void ImportPreviewEditor::averageRows()
{
    QVector<int> rows = wholeRows();
    // All selected rows are checked before anything changes, so one marked row cancels the whole
    // operation.
    for (int r : rows) {
        QString text;
        if (marks.colNameRows.contains(r))
            text = tr("Row %1 is name row, can't be averaged.");
        else if (marks.excludedRows.contains(r))
            text = tr("Row %1 has been excluded, can't be averaged.");
        else if (marks.axisRows.contains(r))
            text = tr("Row %1 is axis row, can't be averaged.");
        if (!text.isEmpty()) {
            QMessageBox::warning(&m_dlg, tr("Warning"), text.arg(r + 1), QMessageBox::Ok);
            return;
        }
    }
    if (rows.size() < 2)
        return;
    std::sort(rows.begin(), rows.end());
    bool ok = false;
    const int n = QInputDialog::getInt(&m_dlg, tr("Average"), tr("Every N samples are averaged:"), 2, 2, rows.size(), 1,
                                       &ok);
    if (!ok)
        return;
    const int C = displayedCols();
    QVector<int> removed;
    // Takes the sorted rows in groups of n. Seven rows with n = 3 give two groups of three, and
    // the single row left over stays as it is; with eight rows the last two are averaged together.
    for (int g = 0; g < rows.size(); g += n) {
        const int end = std::min<int>(g + n, rows.size());
        if (end - g < 2)
            break;
        const int first = rows[g];
        for (int c = 0; c < C; ++c) {
            // Row name columns are skipped, so the averaged row keeps the name of the first row in
            // its group.
            if (marks.rowNameCols.contains(c))
                continue;
            // Only cells that convert to a number count: 2, a text and 4 average to 3. A column
            // without any number in the group becomes blank.
            double sum = 0;
            int count = 0;
            for (int k = g; k < end; ++k) {
                bool isNum = false;
                const double v = displayedCell(rows[k], c).toDouble(&isNum);
                if (isNum) {
                    sum += v;
                    ++count;
                }
            }
            setDisplayedCell(first, c, count > 0 ? QVariant(sum / count) : QVariant());
        }
        for (int k = g + 1; k < end; ++k)
            removed.append(rows[k]);
    }
    // The merged rows are removed only after the last group, because the indexes in rows refer to
    // the grid before any removal.
    removeDisplayedRows(removed);
    std::sort(removed.begin(), removed.end());
    // Runs from the highest index down for the same reason as in deleteLines.
    for (int i = removed.size() - 1; i >= 0; --i)
        for (QVector<int>* l : {&marks.colNameRows, &marks.axisRows, &marks.excludedRows})
            ImportLineMarks::removeLineIndex(*l, removed[i]);
    refreshTable();
}
