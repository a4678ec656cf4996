/*
 * Adds column commands to the table of a matrix's fixed columns, setting its base up with columns
 * as lines. Inserting, appending, deleting, converting and sorting are carried out by the node and
 * followed by a rebind that resets the table; brush instead writes cells itself through setData
 * and announces once.
 */
#include "tables/models/MatrixFixedVTableViewModel.h"

#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/TableTextOps.h"

MatrixFixedVTableViewModel::MatrixFixedVTableViewModel(QObject* parent)
    : MatrixFixedHeaderTableModel(Qt::Horizontal, parent)
{
}

bool MatrixFixedVTableViewModel::isNameColumn(int column) const
{
    return isTextLine(column);
}

bool MatrixFixedVTableViewModel::refusesPaste(const QStringList& lines) const
{
    // Needs a list with at least one line; paste checks for that before it calls.
    return lines.first().contains(QLatin1Char('*'));
}

bool MatrixFixedVTableViewModel::insertLabelColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableInsertFixCol(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::insertYColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableInsertY(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::appendLabelColumn()
{
    if (!m_node)
        return false;
    m_node->fixColTableAppendFixCol();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::appendYColumn()
{
    if (!m_node)
        return false;
    m_node->fixColTableAppendY();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::deleteColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableDelete(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::convertYToData(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    // Table columns become Y indexes by taking off the name columns: with K = 2, column 3 gives Y
    // index 1, and column 1 is skipped as a name.
    const int K = m_node->getRowNames().size();
    QList<int> yCols;
    for (const QModelIndex& i : selection)
        if (i.isValid() && i.column() >= K)
            yCols.append(i.column() - K);
    m_node->fixColYConvertData(yCols);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::brush(const QModelIndexList& selection, const QModelIndex& source)
{
    if (selection.isEmpty() || !m_node || !isCell(source))
        return false;
    // The text is taken as displayed, so an empty Y cell as source writes NaN into the target
    // rows.
    const QString text = TableTextOps::cellText(this, source.row(), source.column());
    QList<int> rows;
    int previous = -1;
    for (const QModelIndex& i : selection) {
        if (!i.isValid())
            continue;
        // Drops repeats of a row that follow each other, as neighbouring cells of one row do: 3,
        // 3, 4 gives 3, 4. A row that comes back later is written again with the same text, which
        // changes nothing.
        if (rows.isEmpty() || i.row() != previous)
            rows.append(i.row());
        previous = i.row();
    }
    m_bulk = true;
    for (int r : rows)
        setData(index(r, source.column()), text, Qt::EditRole);
    m_bulk = false;
    announce();
    return true;
}

bool MatrixFixedVTableViewModel::sortIncreasing(int column)
{
    if (!m_node)
        return false;
    m_node->fixColTableSortInc(column);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::sortDecreasing(int column)
{
    if (!m_node)
        return false;
    m_node->fixColTableSortDec(column);
    setNodeMatrix(m_node);
    return true;
}
