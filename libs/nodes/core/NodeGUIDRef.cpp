/*
 * Keeps a GUID as the lasting reference and a guarded pointer as a cache of the last lookup.
 * Changing the GUID drops the pointer, and resolve searches the tree only when the pointer no
 * longer fits.
 */
#include "nodes/core/NodeGUIDRef.h"

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

void NodeGUIDRef::setGUID(const QString& guid)
{
    if (guid == m_guid)
        return;
    m_guid = guid;
    m_node.clear();
}

void NodeGUIDRef::setNode(NodeBase* node)
{
    m_guid = node ? node->GetGUID() : QString();
    m_node = node;
}

void NodeGUIDRef::clear()
{
    m_guid.clear();
    m_node.clear();
}

NodeBase* NodeGUIDRef::resolve(const NodeBase* context) const
{
    if (m_guid.isEmpty())
        return nullptr;
    if (m_node && m_node->GetGUID() == m_guid)
        return m_node.data();
    NodeBase* found = context ? context->FindNodeInWholeTree(m_guid) : nullptr;
    // A failed search stores null, so the next call searches again and can find a node added
    // since.
    m_node = found;
    return found;
}

void NodeGUIDRef::update(const NodeBase* context)
{
    m_node.clear();
    if (!m_guid.isEmpty() && context)
        m_node = context->FindNodeInWholeTree(m_guid);
}

void NodeGUIDRef::remap(const QHash<QString, QString>& oldToNew)
{
    const auto it = oldToNew.constFind(m_guid);
    if (it != oldToNew.constEnd())
        setGUID(it.value());
}

} // namespace Interfaces
} // namespace KVB
