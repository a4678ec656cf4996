/*
 * Holds the marks of an import preview, derives them from the cells and keeps them in step with
 * line edits. autoMark discards all marks and rebuilds them from counts of empty and numeric
 * cells; copyTo hands the lists to the table model. The static helpers change one list at a time,
 * so the caller has to apply them to each list concerned and keep a line from being in two.
 */
#include "import/core/ImportLineMarks.h"

#include "import/core/LoadDataTableModel.h"

#include <algorithm>

void ImportLineMarks::clear()
{
    excludedRows.clear();
    excludedCols.clear();
    colNameRows.clear();
    rowNameCols.clear();
    axisRows.clear();
    yCols.clear();
}

// Plain assignments: attached views learn of the new roles only when the model announces a reset.
void ImportLineMarks::copyTo(QXlsx::LoadDataTableModel& model) const
{
    model.excludedRows = excludedRows;
    model.excludedCols = excludedCols;
    model.nameRows = colNameRows;
    model.nameCols = rowNameCols;
    model.axisRows = axisRows;
    model.yCols = yCols;
}

void ImportLineMarks::transpose()
{
    std::swap(excludedRows, excludedCols);
    std::swap(colNameRows, rowNameCols);
    std::swap(axisRows, yCols);
}

bool ImportLineMarks::operator==(const ImportLineMarks& o) const
{
    return excludedRows == o.excludedRows && excludedCols == o.excludedCols && colNameRows == o.colNameRows
           && rowNameCols == o.rowNameCols && axisRows == o.axisRows && yCols == o.yCols;
}

namespace {
bool isNumericCell(const QVariant& v)
{
    switch (v.type()) {
    case QVariant::Double:
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::UInt:
    case QVariant::ULongLong:
        return true;
    case QVariant::Invalid:
        return false;
    default: {
        // Text counts as numeric when it converts as a whole: "12.5" does, "A12" does not.
        bool ok = false;
        v.toDouble(&ok);
        return ok;
    }
    }
}

// count / total in single precision against 0.8 in double precision: a
// share of exactly four in five counts as above 0.8.
bool above80(int count, int total)
{
    if (total <= 0)
        return false;
    // In single precision 4 / 5 is about 0.80000001, which is why it passes; 79 of 100 does not.
    return double(float(count) / float(total)) > 0.8;
}
} // namespace

void ImportLineMarks::autoMark(const QXlsx::LoadDataTableModel& model)
{
    clear();
    const int R = model.rowCount();
    const int C = model.columnCount();
    if (R == 0 || C == 0)
        return;
    QVector<int> emptyInRow(R, 0), emptyInCol(C, 0), numInRow(R, 0), numInCol(C, 0);
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const QVariant& v = model.cell(r, c);
            if (QXlsx::LoadDataTableModel::isEmptyCell(v)) {
                ++emptyInRow[r];
                ++emptyInCol[c];
            } else if (isNumericCell(v)) {
                ++numInRow[r];
                ++numInCol[c];
            }
        }
    for (int r = 0; r < R; ++r)
        if (above80(emptyInRow[r], C))
            excludedRows.append(r);
    for (int c = 0; c < C; ++c)
        if (above80(emptyInCol[c], R))
            excludedCols.append(c);
    for (int r = 0; r < R; ++r) {
        if (excludedRows.contains(r))
            continue;
        // The share is taken over all columns, empty and name columns included: with 10 columns, 8
        // numbers end the header and 7 still make a name row. Text rows after the first numeric
        // row stay samples. If no row reaches the share, all rows not excluded become name rows.
        if (above80(numInRow[r], C))
            break;
        colNameRows.append(r);
    }
    for (int c = 0; c < C; ++c) {
        if (excludedCols.contains(c))
            continue;
        if (above80(numInCol[c], R))
            break;
        rowNameCols.append(c);
    }
}

void ImportLineMarks::addLine(QVector<int>& list, int line)
{
    if (!list.contains(line)) {
        list.append(line);
        std::sort(list.begin(), list.end());
    }
}

void ImportLineMarks::removeLine(QVector<int>& list, int line)
{
    list.removeAll(line);
}

void ImportLineMarks::removeLineIndex(QVector<int>& list, int i)
{
    list.removeAll(i);
    for (int& e : list)
        if (e > i)
            --e;
}

void ImportLineMarks::shiftLineIndexes(QVector<int>& list, int i)
{
    for (int& e : list)
        if (e >= i)
            ++e;
}

void ImportLineMarks::swapLineMark(QVector<int>& list, int a, int b)
{
    // When both lines or neither are marked, the list is already right. As the lines are
    // neighbours, replacing one entry keeps the order: 3, 7 becomes 4, 7 when 3 and 4 change
    // places.
    const int ia = list.indexOf(a);
    const int ib = list.indexOf(b);
    if (ia >= 0 && ib < 0)
        list[ia] = b;
    else if (ib >= 0 && ia < 0)
        list[ib] = a;
}
