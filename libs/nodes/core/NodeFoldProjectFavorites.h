#pragma once

#include <QDateTime>
#include <QHash>

#include "nodes/core/NodeFolder.h"

namespace KVB {
namespace Interfaces {

// The project's favourites folder (type 0x10d). It holds copies of nodes and
// entries that refer to nodes, remembers when each child was added, and
// sorts its children by name or by that time.
class NodeFoldProjectFavorites : public NodeFolder
{
    Q_OBJECT
public:
    explicit NodeFoldProjectFavorites(const QString& name = QString(), NodeBase* parent = nullptr);

    // Children in ascending order of name (case-insensitive), equal names
    // keeping their order.
    void sortWithName();
    // Children in the order they were added, oldest first.
    void sortWithCreateTime();
    // When the child was added; invalid for a node that is not a child.
    QDateTime addedTime(const NodeBase* child) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void childrenChanged() override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    void reorder(const QList<NodeBase*>& order);

    // Keyed by child GUID; entries of former children are dropped on saving.
    QHash<QString, QDateTime> m_added;
    bool m_reordering = false;
};

} // namespace Interfaces
} // namespace KVB
