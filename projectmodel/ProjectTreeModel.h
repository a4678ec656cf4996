#pragma once

#include <QAbstractItemModel>

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Item model of a tree of project nodes. The root is not shown; its
// children are the top-level rows. The model keeps no copy: every call reads
// the current tree, and whoever changes the tree brackets the change with
// beginResetModel()/endResetModel().
class ProjectTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit ProjectTreeModel(KVB::Interfaces::NodeBase* root, QObject* parent = nullptr);

    KVB::Interfaces::NodeBase* rootNode() const { return m_root; }
    KVB::Interfaces::NodeBase* nodeFromIndex(const QModelIndex& index) const;
    // Index of a node of the tree (invalid for the root and foreign nodes).
    QModelIndex indexOfNode(KVB::Interfaces::NodeBase* node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void beginResetModel() { QAbstractItemModel::beginResetModel(); }
    void endResetModel() { QAbstractItemModel::endResetModel(); }

signals:
    void nodeNameChanged(KVB::Interfaces::NodeBase* node);
    void updateNodeInfoDisplayRightNow(KVB::Interfaces::NodeBase* node);

private:
    void afterRename(KVB::Interfaces::NodeBase* node);

    KVB::Interfaces::NodeBase* m_root;
};
