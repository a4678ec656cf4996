/*
 * Turns table cells into clipboard text and pasted text back into lines, cells and numbers, and
 * searches a table in wrap order. The functions keep no state and read cells through the model's
 * display role, so copies and searches work on what is shown. bounds gives copyText its block, and
 * walk drives both searches, with a callback that decides whether to go on.
 */
#include "tables/models/TableTextOps.h"

#include <QAbstractItemModel>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <set>

QString TableTextOps::cellText(const QAbstractItemModel* model, int row, int col)
{
    return model->data(model->index(row, col), Qt::DisplayRole).toString();
}

double TableTextOps::cellNumber(const QAbstractItemModel* model, int row, int col, bool* ok)
{
    const QVariant v = model->data(model->index(row, col), Qt::DisplayRole);
    bool good = false;
    const double d = v.toDouble(&good);
    // The flag tells a cell that holds NaN from one that is no number, since both return NaN.
    if (ok)
        *ok = good;
    return good ? d : std::numeric_limits<double>::quiet_NaN();
}

bool TableTextOps::bounds(const QModelIndexList& selection, int& top, int& left, int& bottom, int& right)
{
    bool any = false;
    for (const QModelIndex& i : selection) {
        if (!i.isValid())
            continue;
        // The first valid index sets all four limits, so the values passed in play no part;
        // without a valid index they are left untouched.
        if (!any) {
            top = bottom = i.row();
            left = right = i.column();
            any = true;
        } else {
            top = std::min(top, i.row());
            bottom = std::max(bottom, i.row());
            left = std::min(left, i.column());
            right = std::max(right, i.column());
        }
    }
    return any;
}

QList<int> TableTextOps::distinctRows(const QModelIndexList& selection)
{
    std::set<int> s;
    for (const QModelIndex& i : selection)
        if (i.isValid())
            s.insert(i.row());
    return QList<int>(s.begin(), s.end());
}

QList<int> TableTextOps::distinctColumns(const QModelIndexList& selection)
{
    std::set<int> s;
    for (const QModelIndex& i : selection)
        if (i.isValid())
            s.insert(i.column());
    return QList<int>(s.begin(), s.end());
}

QString TableTextOps::copyText(const QAbstractItemModel* model, const QModelIndexList& selection)
{
    int top = 0, left = 0, bottom = -1, right = -1;
    if (!bounds(selection, top, left, bottom, right))
        return QString();
    const int h = bottom - top + 1, w = right - left + 1;
    // Cell (r, c) of the block; every cell but the last of a line carries
    // its tab, selected or not.
    QVector<QString> grid(qsizetype(h) * w);
    for (const QModelIndex& i : selection) {
        if (!i.isValid())
            continue;
        // Cells are stored row by row: for a selection of (2, 1) and (3, 3), h = 2 and w = 3, so
        // (3, 3) lands at 1 * 3 + 2 = 5. The cast comes before the product so that it is not
        // computed in int.
        grid[qsizetype(i.row() - top) * w + (i.column() - left)] = cellText(model, i.row(), i.column());
    }
    QString out;
    for (int r = 0; r < h; ++r) {
        if (r > 0)
            out += QLatin1String("\r\n");
        for (int c = 0; c < w; ++c) {
            out += grid.at(qsizetype(r) * w + c);
            if (c < w - 1)
                out += QLatin1Char('\t');
        }
    }
    return out;
}

QStringList TableTextOps::pasteLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    // A text of "a" CR LF "b" CR LF splits into "a", "b" and an empty rest, which is dropped. A
    // wholly empty text keeps its one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList TableTextOps::splitCells(const QString& line)
{
    // The order of the separators decides: "1,5;2" is cut at ";" into "1,5" and "2", and its comma
    // stays in the cell.
    for (QChar sep : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')})
        if (line.contains(sep))
            return line.split(sep);
    return QStringList(line);
}

double TableTextOps::toNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double d = value.type() == QVariant::String ? value.toString().trimmed().toDouble(&ok)
                                                      : value.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

namespace {
// Visits the cells in wrap order until visit returns false.
template <class Visit>
void walk(const QAbstractItemModel* model, const QModelIndex& start, Visit visit)
{
    const int R = model->rowCount(), C = model->columnCount();
    if (R <= 0 || C <= 0)
        return;
    int r0 = 0, c0 = 0;
    // A start from another model or beyond the last row or column counts as (0, 0), which is then
    // visited last.
    if (start.isValid() && start.model() == model && start.row() < R && start.column() < C) {
        r0 = start.row();
        c0 = start.column();
    }
    // In a 3 by 3 table from (1, 1) the order is (1, 2), row 2, row 0, then (1, 0) and (1, 1), so
    // each cell is visited exactly once unless visit stops the walk.
    for (int c = c0 + 1; c < C; ++c)
        if (!visit(r0, c))
            return;
    for (int r = r0 + 1; r < R; ++r)
        for (int c = 0; c < C; ++c)
            if (!visit(r, c))
                return;
    for (int r = 0; r < r0; ++r)
        for (int c = 0; c < C; ++c)
            if (!visit(r, c))
                return;
    for (int c = 0; c <= c0; ++c)
        if (!visit(r0, c))
            return;
}
} // namespace

QModelIndex TableTextOps::findFirst(const QAbstractItemModel* model, const QModelIndex& start, const CellTest& test)
{
    QModelIndex hit;
    walk(model, start, [&](int r, int c) {
        if (!test(r, c))
            return true;
        hit = model->index(r, c);
        return false;
    });
    return hit;
}

QModelIndexList TableTextOps::findEvery(const QAbstractItemModel* model, const QModelIndex& start,
                                        const CellTest& test)
{
    QModelIndexList hits;
    walk(model, start, [&](int r, int c) {
        // The visitor returns true even on a match, so the walk covers the whole table; hits come
        // out in wrap order from start, not from top to bottom.
        if (test(r, c))
            hits.append(model->index(r, c));
        return true;
    });
    return hits;
}
