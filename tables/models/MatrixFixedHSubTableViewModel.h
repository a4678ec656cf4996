#pragma once

#include <QPointer>

#include "tables/models/FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// The fixed rows above a set's values: the parent matrix's label rows and
// X rows at the set's columns, as texts, read-only.
class MatrixFixedHSubTableViewModel : public FlatTableModel
{
    Q_OBJECT
public:
    explicit MatrixFixedHSubTableViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setSubSet(KVB::Interfaces::NodeMatrixSubSet* set);
    KVB::Interfaces::NodeMatrixSubSet* subSet() const;

protected:
    QStringList headerTitles(Qt::Orientation orientation) const override;

private:
    QPointer<KVB::Interfaces::NodeMatrixSubSet> m_set;
};
