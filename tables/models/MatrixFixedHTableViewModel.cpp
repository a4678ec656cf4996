/*
 * Gives the table of a matrix's fixed rows its row commands, on top of the cell reading and
 * writing of its base, which it sets up with rows as lines. Each command passes the work to the
 * bound node, then rebinds the same node so that the reset makes views read the new rows.
 */
#include "tables/models/MatrixFixedHTableViewModel.h"

#include "nodes/matrix/NodeMatrix.h"

MatrixFixedHTableViewModel::MatrixFixedHTableViewModel(QObject* parent)
    : MatrixFixedHeaderTableModel(Qt::Vertical, parent)
{
}

bool MatrixFixedHTableViewModel::isLabelRow(int row) const
{
    return isTextLine(row);
}

bool MatrixFixedHTableViewModel::insertLabelRows(const QModelIndexList& selection)
{
    // An empty selection names no place to insert, so nothing changes; the append methods need no
    // selection.
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableInsertFixRow(selection, 0);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::insertXRows(const QModelIndexList& selection)
{
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableInsertX(selection, 0);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::appendLabelRow()
{
    if (!m_node)
        return false;
    m_node->fixRowTableAppendFixRow();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::appendXRow()
{
    if (!m_node)
        return false;
    m_node->fixRowTableAppendX();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::deleteRows(const QModelIndexList& selection)
{
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableDelete(selection);
    setNodeMatrix(m_node);
    return true;
}
