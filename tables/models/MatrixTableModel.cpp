/*
 * Holds the bound matrix node for the tables derived from it, decides whether their cells can be
 * edited, and gives them one test to pass before counting rows or columns.
 */
#include "tables/models/MatrixTableModel.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelX.h"

using KVB::Interfaces::NodeMatrix;

MatrixTableModel::MatrixTableModel(QObject* parent)
    : FlatTableModel(parent)
{
}

Qt::ItemFlags MatrixTableModel::flags(const QModelIndex&) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A model's copy of its data stays as the model saw it.
    if (m_node && m_node->GetContenEditAble() && !KVB::Interfaces::NodeModelX::ofDataCopy(m_node))
        f |= Qt::ItemIsEditable;
    return f;
}

NodeMatrix* MatrixTableModel::nodeMatrix() const
{
    return m_node;
}

bool MatrixTableModel::countsCells(const QModelIndex& parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return !parent.isValid() && m_node && m_node->getMat();
}
