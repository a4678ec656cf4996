/*
 * Answers a view's questions about the grid by swapping row and column when transposed, so the
 * cells themselves are never rearranged.
 */
#include "import/core/PreviewGridModel.h"

#include <utility>

PreviewGridModel::PreviewGridModel(CellGrid grid, bool transposed, QObject* parent)
    : QAbstractTableModel(parent), m_grid(std::move(grid)), m_transposed(transposed)
{
}

int PreviewGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_transposed ? m_grid.columnCount() : m_grid.rowCount();
}

int PreviewGridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_transposed ? m_grid.rowCount() : m_grid.columnCount();
}

QVariant PreviewGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // The swap has to match the one in rowCount() and columnCount(): a 2 × 5 grid transposed has 5
    // rows and 2 columns, and view cell (4, 1) reads grid cell (1, 4).
    const QVariant& v = m_transposed ? m_grid.at(index.column(), index.row()) : m_grid.at(index.row(), index.column());
    if (role == Qt::ToolTipRole)
        return v.isNull() ? QVariant() : QVariant(v.toString());
    return v;
}
