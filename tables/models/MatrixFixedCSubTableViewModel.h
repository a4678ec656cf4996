#pragma once

#include <QPointer>

#include "tables/models/FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// The centre table of a row set, column set, subset or plot node: the
// values of the set read live, read-only. With selectable lines set (first
// + second not 0) only the cells of those two columns (lines are columns)
// or rows can be selected; the plot windows use this to show the two lines
// a scatter plot draws.
class MatrixFixedCSubTableViewModel : public FlatTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedCSubTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setSubSet(KVB::Interfaces::NodeMatrixSubSet* set);
    KVB::Interfaces::NodeMatrixSubSet* subSet() const;
    void setSelectableLines(int first, int second, bool columns);

    // Reorder the set's own rows; the parent matrix is not changed.
    bool sortIncreasing(int column);
    bool sortDecreasing(int column);

private:
    QPointer<KVB::Interfaces::NodeMatrixSubSet> m_set;
    int m_first = 0;
    int m_second = 0;
    bool m_columns = false;
};
