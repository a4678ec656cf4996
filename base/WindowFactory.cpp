/*
 * A single shared table maps node type codes to the functions that build windows. Creators have to
 * be added before create is asked for their type, or it returns null.
 */
#include "base/WindowFactory.h"

#include "nodes/core/NodeBase.h"

WindowFactory& WindowFactory::instance()
{
    static WindowFactory factory;
    return factory;
}

void WindowFactory::add(int nodeType, Creator creator)
{
    m_creators.insert(nodeType, std::move(creator));
}

bool WindowFactory::has(int nodeType) const
{
    return m_creators.contains(nodeType);
}

MdiChild* WindowFactory::create(KVB::Interfaces::NodeBase* node) const
{
    if (!node)
        return nullptr;
    const auto it = m_creators.constFind(node->GetNodeType());
    return it == m_creators.constEnd() ? nullptr : (*it)(node);
}
