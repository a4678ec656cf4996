/*
 * Edits a data matrix in place: reads and writes go straight to the node, and no values are kept
 * here. Single writes pass through setData, while row, column and sort operations are handed to
 * the node. Nearly every operation then calls setNodeMatrix with the same node, which resets the
 * model so that views reread counts and cells. Cut and paste also bracket their writes between
 * setDiableEmitModifySinale and modifyCTabValue on the node, in that order.
 */
#include "tables/models/MatrixFixedCTableViewModel.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/TableTextOps.h"

using KVB::Interfaces::NodeMatrix;

MatrixFixedCTableViewModel::MatrixFixedCTableViewModel(QObject* parent)
    : MatrixTableModel(parent)
{
}

int MatrixFixedCTableViewModel::rowCount(const QModelIndex& parent) const
{
    if (!countsCells(parent))
        return 0;
    return int(m_node->getMat()->n_rows);
}

int MatrixFixedCTableViewModel::columnCount(const QModelIndex& parent) const
{
    if (!countsCells(parent))
        return 0;
    return int(m_node->getMat()->n_cols);
}

QVariant MatrixFixedCTableViewModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !isCell(index))
        return QVariant();
    return m_node->getMat(index.row(), index.column());
}

bool MatrixFixedCTableViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    // Other roles are accepted without changing anything. No dataChanged is emitted here: views
    // learn of the value through onValuesModified or through the reset the calling operation
    // makes.
    if (role == Qt::EditRole)
        m_node->setMat(index.row(), index.column(), TableTextOps::toNumber(value));
    return true;
}

void MatrixFixedCTableViewModel::setNodeMatrix(NodeMatrix* node)
{
    beginResetModel();
    // The connection is renewed only when the node changes, so the many calls with the same node
    // reset the model without connecting the slot twice. The old connection must go first, or
    // edits of the former matrix would still refresh this table.
    if (m_node != node) {
        disconnect(m_valuesConnection);
        m_node = node;
        if (node)
            m_valuesConnection =
                connect(node, &NodeMatrix::valuesModified, this, &MatrixFixedCTableViewModel::onValuesModified);
    }
    endResetModel();
}

void MatrixFixedCTableViewModel::onValuesModified()
{
    const int R = rowCount(), C = columnCount();
    // An empty table has no corner cells to name, so nothing is emitted; a 3 x 2 table reports (0,
    // 0) to (2, 1).
    if (R > 0 && C > 0)
        emit dataChanged(index(0, 0), index(R - 1, C - 1), {Qt::DisplayRole});
}

// ---------------------------------------------------------------- clipboard

bool MatrixFixedCTableViewModel::copySelectionWithHeaders(const QModelIndexList& selection)
{
    int top = 0, left = 0, bottom = -1, right = -1;
    if (!m_node || !TableTextOps::bounds(selection, top, left, bottom, right))
        return false;
    const NodeMatrix* node = m_node;
    const int L = node->getColNamesNum(), K = node->getRowNamesNum();
    const int Fr = node->getFixedRowNum(), Fc = node->getFixedColNum();
    // The grid spans the bounding box of the selection plus the headers. With Fr = 2, Fc = 1 and a
    // selection over rows 3 to 4 and columns 5 to 7, h = 2 + 4 - 3 + 1 = 4 and w = 1 + 7 - 5 + 1 =
    // 4; cell (3, 5) lands at grid (2, 1). Unselected cells inside the box and the top left corner
    // stay empty, which keeps the columns aligned.
    const int h = Fr + bottom - top + 1, w = Fc + right - left + 1;
    QVector<QString> grid(qsizetype(h) * w);
    auto cell = [&](int r, int c) -> QString& { return grid[qsizetype(r) * w + c]; };
    const QList<int> rows = TableTextOps::distinctRows(selection);
    const QList<int> cols = TableTextOps::distinctColumns(selection);
    const QString mark = QStringLiteral("!*");
    // Header numbers go out in shortest round-trip form, so a paste with
    // headers writes back exactly the same X and Y values.
    for (int i = 0; i < Fr; ++i)
        for (int k : cols) {
            // Header rows below L are label rows and the rest are X rows counted from 0 again:
            // with L = 1, i = 2 reads X row 1. The name and Y columns split at K in the same way.
            const QString text = i < L ? node->getColNames().at(i).value(k)
                                       : NodeMatrix::numberText(node->getX(i - L, k));
            cell(i, Fc + k - left) = text + mark;
        }
    for (int a = 0; a < Fc; ++a)
        for (int r : rows) {
            const QString text = a < K ? node->getRowNames().at(a).value(r)
                                       : NodeMatrix::numberText(node->getY(r, a - K));
            cell(Fr + r - top, a) = text + mark;
        }
    for (const QModelIndex& i : selection)
        if (i.isValid())
            cell(Fr + i.row() - top, Fc + i.column() - left) = TableTextOps::cellText(this, i.row(), i.column());
    QString out;
    for (int r = 0; r < h; ++r) {
        if (r > 0)
            out += QLatin1String("\r\n");
        for (int c = 0; c < w; ++c) {
            out += cell(r, c);
            if (c < w - 1)
                out += QLatin1Char('\t');
        }
    }
    QGuiApplication::clipboard()->setText(out);
    return true;
}

bool MatrixFixedCTableViewModel::cutSelection(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    // From here on each way out passes through modifyCTabValue, with empty lists when nothing was
    // cut; a new return has to keep that pair.
    m_node->setDiableEmitModifySinale();
    // The text has to be taken before the loop blanks the cells, since it is read through this
    // model.
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull()) {
        m_node->modifyCTabValue(QStringList(), QStringList());
        return false;
    }
    QStringList rowGUIDs, colGUIDs;
    const QStringList& allRows = m_node->getRowGUIDs();
    const QStringList& allCols = m_node->getColGUIDs();
    for (const QModelIndex& i : selection) {
        if (!isCell(i))
            continue;
        // An invalid QVariant is no number, so the cell becomes NaN.
        setData(i, QVariant(), Qt::EditRole);
        rowGUIDs.append(allRows.value(i.row()));
        colGUIDs.append(allCols.value(i.column()));
    }
    QGuiApplication::clipboard()->setText(text);
    m_node->modifyCTabValue(rowGUIDs, colGUIDs);
    return true;
}

bool MatrixFixedCTableViewModel::paste(QStringList lines, const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    int top = 0, left = 0, bottom = -1, right = -1;
    // Nothing to paste, or nowhere to put it, counts as success; false is left for a missing node.
    if (lines.isEmpty() || !TableTextOps::bounds(selection, top, left, bottom, right))
        return true;
    // One mark in the first line decides for the whole text. Only the top left corner of the
    // selection matters as the target, not its size.
    if (lines.first().contains(QLatin1String("!*")))
        return pasteWithHeaders(lines, selection);
    return pasteBlock(lines, top, left);
}

bool MatrixFixedCTableViewModel::pasteBlock(QStringList lines, int topRow, int leftColumn)
{
    if (!m_node)
        return false;
    m_node->setDiableEmitModifySinale();
    QStringList rowGUIDs, colGUIDs;
    const QStringList allRows = m_node->getRowGUIDs();
    const QStringList allCols = m_node->getColGUIDs();
    writeLines(lines, topRow, leftColumn, [&](int r, int c) {
        // One entry is added per cell, so GUIDs repeat: a 2 x 2 block gives the row list r0, r0,
        // r1, r1 and the column list c0, c1, c0, c1.
        rowGUIDs.append(allRows.value(r));
        colGUIDs.append(allCols.value(c));
    });
    setNodeMatrix(m_node);
    m_node->modifyCTabValue(rowGUIDs, colGUIDs);
    return true;
}

bool MatrixFixedCTableViewModel::pasteWithHeaders(QStringList lines, const QModelIndexList& selection)
{
    NodeMatrix* node = m_node;
    int R0 = 0, C0 = 0, bottom = -1, right = -1;
    if (!node || !TableTextOps::bounds(selection, R0, C0, bottom, right))
        return false;
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    node->setDiableEmitModifySinale();
    // The header sizes are those of the receiving matrix, not of the one copied from, so the text
    // is split correctly only if both have the same number of fixed rows and columns.
    const int Fr = node->getFixedRowNum(), Fc = node->getFixedColNum();
    const int L = node->getColNames().size(), K = node->getRowNames().size();
    const int R = rowCount(), C = columnCount();
    const QString mark = QStringLiteral("!*");
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = TableTextOps::splitCells(lines.at(i));
        if (i < Fr) {
            // Starting at Fc skips the corner, which belongs to no column.
            for (int c = Fc; c < cells.size(); ++c) {
                const int col = C0 + c - Fc;
                if (col >= C)
                    break;
                const QString text = QString(cells.at(c)).remove(mark);
                if (i < L)
                    node->setColName(i, col, text);
                else
                    node->setX(i - L, col, TableTextOps::toNumber(text));
            }
            continue;
        }
        const int row = R0 + i - Fr;
        if (row >= R)
            break;
        for (int c = 0; c < cells.size(); ++c) {
            if (c < Fc) {
                const QString text = QString(cells.at(c)).remove(mark);
                if (c < K)
                    node->setRowName(row, c, text);
                else
                    node->setY(row, c - K, TableTextOps::toNumber(text));
                continue;
            }
            const int col = C0 + c - Fc;
            if (col >= C)
                break;
            setData(index(row, col), cells.at(c), Qt::EditRole);
        }
    }
    emit node->updataModel(node);
    setNodeMatrix(node);
    node->modifyCTabValue(QStringList(), QStringList());
    return true;
}

// ---------------------------------------------------------------- structure

bool MatrixFixedCTableViewModel::insertLines(int position, int count, bool rows)
{
    if (!m_node)
        return false;
    m_node->cTableInsert(position, count, rows);
    // The counts are read live from the node, so views need this reset after every change of
    // structure.
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::appendLines(int count, bool rows)
{
    if (!m_node)
        return false;
    m_node->cTableAppend(count, rows);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::deleteSelection(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->cTableDelete(selection);
    // The reset makes the caller's indexes stale; they must not be used after this call.
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::convertColumnsToY(const QList<int>& columns)
{
    if (!m_node)
        return false;
    m_node->cTableConvertY(columns);
    setNodeMatrix(m_node);
    return true;
}

// ---------------------------------------------------------------- check data

bool MatrixFixedCTableViewModel::findIllegalCells(QModelIndexList& out) const
{
    const arma::mat* m = m_node ? m_node->getMat() : nullptr;
    if (!m)
        return true;
    for (arma::uword r = 0; r < m->n_rows; ++r)
        for (arma::uword c = 0; c < m->n_cols; ++c)
            if (!std::isfinite(m->at(r, c)))
                out.append(index(int(r), int(c)));
    return true;
}

bool MatrixFixedCTableViewModel::setValueAt(const QModelIndexList& cells, double value)
{
    if (!m_node)
        return false;
    // Indexes that are no cells of this table are refused by setData and skipped.
    for (const QModelIndex& i : cells)
        setData(i, value, Qt::EditRole);
    setNodeMatrix(m_node);
    return true;
}

// ---------------------------------------------------------------- find, replace, sort

QModelIndex MatrixFixedCTableViewModel::rangeFindNext(const QModelIndex& start, double min, double max) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        const double v = m_node->getMat(r, c);
        // Both ends belong to the range. NaN fails each comparison, so blank cells are never
        // found.
        return min <= v && v <= max;
    });
}

QModelIndexList MatrixFixedCTableViewModel::rangeFindAll(const QModelIndex& start, double min, double max) const
{
    return TableTextOps::findEvery(this, start, [&](int r, int c) {
        const double v = m_node->getMat(r, c);
        return min <= v && v <= max;
    });
}

bool MatrixFixedCTableViewModel::replaceValueAt(const QModelIndex& index, double value)
{
    if (!isCell(index))
        return false;
    setData(index, value, Qt::EditRole);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::replaceAt(const QModelIndex& index, const QStringList& texts)
{
    if (!isCell(index) || texts.size() < 2)
        return false;
    // Uses the prefix rule of findNext, but the whole value is replaced: with "1.2" and "3", a
    // cell showing 1.25 becomes 3.
    if (!TableTextOps::cellText(this, index.row(), index.column()).startsWith(texts.at(0)))
        return false;
    setData(index, texts.at(1), Qt::EditRole);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::replaceAll(const QStringList& texts)
{
    if (!m_node || texts.size() < 2)
        return false;
    bool ok = false;
    const double find = texts.at(0).trimmed().toDouble(&ok);
    // Compares numbers, not prefixes as replaceAt does: "1.2" takes 1.20005 but not 1.25. NaN and
    // infinite cells never match, even for a find text of "nan" or "inf", because the difference
    // is then never below the limit.
    if (ok) {
        const int R = rowCount(), C = columnCount();
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                if (std::fabs(m_node->getMat(r, c) - find) < 1e-4)
                    setData(index(r, c), texts.at(1), Qt::EditRole);
    }
    setNodeMatrix(m_node);
    // True says that the operation ran, not that a value was replaced.
    return true;
}

bool MatrixFixedCTableViewModel::sortIncreasing(int column)
{
    if (!m_node)
        return false;
    m_node->cTableSortInc(column);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedCTableViewModel::sortDecreasing(int column)
{
    if (!m_node)
        return false;
    m_node->cTableSortDec(column);
    setNodeMatrix(m_node);
    return true;
}
