#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

namespace KVB {
namespace Interfaces {

class NodeBase;

// A reference from one node to another, kept as the other node's GUID.
//
// The GUID is what is saved, copied and remapped; the node it names is looked
// up in the tree of the referring node and remembered while it lives, so a
// referring node that is briefly out of its tree (moved into a temporary batch
// for a run) still reaches the nodes it found before.
class NodeGUIDRef
{
public:
    NodeGUIDRef() = default;

    QString guid() const { return m_guid; }
    bool isEmpty() const { return m_guid.isEmpty(); }
    // A new GUID; the remembered node is dropped when the GUID changes.
    void setGUID(const QString& guid);
    // Refers to node (null clears the reference).
    void setNode(NodeBase* node);
    void clear();

    // The node named by the GUID: the remembered one while it lives and still
    // bears that GUID, else the node of that GUID in context's tree (null when
    // there is none or the reference is empty).
    NodeBase* resolve(const NodeBase* context) const;
    // Looks the GUID up afresh in context's tree (after a read or a copy).
    void update(const NodeBase* context);
    // Follows a copy: a GUID of the copied subtree becomes the copy's GUID.
    void remap(const QHash<QString, QString>& oldToNew);

private:
    QString m_guid;
    mutable QPointer<NodeBase> m_node;
};

} // namespace Interfaces
} // namespace KVB
