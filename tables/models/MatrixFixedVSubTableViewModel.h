#pragma once

#include <QPointer>

#include "tables/models/FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// The fixed columns left of a set's values: the parent matrix's name
// columns and Y columns at the set's rows, as texts, read-only.
class MatrixFixedVSubTableViewModel : public FlatTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedVSubTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setSubSet(KVB::Interfaces::NodeMatrixSubSet* set);
    KVB::Interfaces::NodeMatrixSubSet* subSet() const;

    // The first cell, in wrap order, whose text equals text ignoring case.
    QModelIndex findNextExact(const QModelIndex& start, const QString& text) const;
    bool sortIncreasing(int column);
    bool sortDecreasing(int column);

protected:
    QStringList headerTitles(Qt::Orientation orientation) const override;

private:
    QPointer<KVB::Interfaces::NodeMatrixSubSet> m_set;
};
