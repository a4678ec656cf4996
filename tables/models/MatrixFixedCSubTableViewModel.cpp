/*
 * Shows the values of a subset node without keeping a copy: counts and cells are asked from the
 * set on each call, and a missing set gives an empty table. Binding and both sorts end in a model
 * reset, because the set announces nothing to this model itself.
 */
#include "tables/models/MatrixFixedCSubTableViewModel.h"

#include "nodes/matrix/NodeMatrixSubSet.h"

using KVB::Interfaces::NodeMatrixSubSet;

MatrixFixedCSubTableViewModel::MatrixFixedCSubTableViewModel(QObject* parent)
    : FlatTableModel(parent)
{
}

int MatrixFixedCSubTableViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getMatRowNum());
}

int MatrixFixedCSubTableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getMatColNum());
}

QVariant MatrixFixedCSubTableViewModel::data(const QModelIndex& index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !isCell(index))
        return QVariant();
    return m_set->getMatData(index.row(), index.column());
}

Qt::ItemFlags MatrixFixedCSubTableViewModel::flags(const QModelIndex& index) const
{
    if (m_first + m_second == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int line = m_columns ? index.column() : index.row();
    if (line == m_first || line == m_second)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled;
}

void MatrixFixedCSubTableViewModel::setSubSet(NodeMatrixSubSet* set)
{
    beginResetModel();
    m_set = set;
    endResetModel();
}

NodeMatrixSubSet* MatrixFixedCSubTableViewModel::subSet() const
{
    return m_set;
}

void MatrixFixedCSubTableViewModel::setSelectableLines(int first, int second, bool columns)
{
    // These lines outlast setSubSet, so a window that binds another set has to give new ones if
    // they differ.
    m_first = first;
    m_second = second;
    m_columns = columns;
}

bool MatrixFixedCSubTableViewModel::sortIncreasing(int column)
{
    if (!m_set)
        return false;
    m_set->cTabSortInc(column);
    // Binding the same set again serves as the reset that makes views reread the reordered rows.
    setSubSet(m_set);
    return true;
}

bool MatrixFixedCSubTableViewModel::sortDecreasing(int column)
{
    if (!m_set)
        return false;
    m_set->cTabSortDec(column);
    setSubSet(m_set);
    return true;
}
