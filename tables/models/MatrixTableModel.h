#pragma once

#include <QPointer>

#include "tables/models/FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Base of the tables of one data matrix: the node they read, held weakly
// (a deleted node leaves an empty table), and cells that can be edited
// while the matrix allows edits.
class MatrixTableModel : public FlatTableModel
{
    Q_OBJECT
public:
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    KVB::Interfaces::NodeMatrix* nodeMatrix() const;

protected:
    explicit MatrixTableModel(QObject* parent = nullptr);

    // True when a node with a value matrix is bound and parent is the root:
    // the table has cells to count.
    bool countsCells(const QModelIndex& parent) const;

    QPointer<KVB::Interfaces::NodeMatrix> m_node;
};
