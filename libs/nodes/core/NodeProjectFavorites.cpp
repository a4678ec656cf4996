#include "nodes/core/NodeProjectFavorites.h"

#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

NodeProjectFavorites::NodeProjectFavorites(const QString& name, NodeBase* node, NodeBase* ancestor,
                                           NodeBase* parent)
    : NodeBase(name.isEmpty() && node ? node->GetName() : name, nullptr),
      m_nodeGUID(node ? node->GetGUID() : QString()),
      m_ancestorGUID(ancestor ? ancestor->GetGUID() : QString()),
      m_node(node),
      m_ancestor(ancestor)
{
    // Attach only once the references are set, so the parent sees a whole entry.
    if (parent)
        parent->PushBackChildNode(this);
}

QString NodeProjectFavorites::GetIconPath() const
{
    if (NodeBase* n = getNode())
        return n->GetIconPath();
    return QStringLiteral(":/res/favorite.png");
}

NodeBase* NodeProjectFavorites::resolve(const QString& guid, const QPointer<NodeBase>& cached) const
{
    if (guid.isEmpty())
        return nullptr;
    // The remembered pointer holds only while that node lives, still has the
    // GUID and belongs to this entry's tree.
    if (cached && cached->GetGUID() == guid && cached->GetRoot() == GetRoot())
        return cached.data();
    return FindNodeInWholeTree(guid);
}

NodeBase* NodeProjectFavorites::getNode() const
{
    return resolve(m_nodeGUID, m_node);
}

NodeBase* NodeProjectFavorites::getAncestorNode() const
{
    return resolve(m_ancestorGUID, m_ancestor);
}

void NodeProjectFavorites::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("NodeGUID"), XmlText::cleanText(m_nodeGUID));
    content.setAttribute(QStringLiteral("AncestorGUID"), XmlText::cleanText(m_ancestorGUID));
}

void NodeProjectFavorites::ReadFromXML_Content(QDomElement& content)
{
    // A GUID that names no node is harmless: the entry then refers to nothing.
    m_nodeGUID = content.attribute(QStringLiteral("NodeGUID"));
    m_ancestorGUID = content.attribute(QStringLiteral("AncestorGUID"));
    m_node.clear();
    m_ancestor.clear();
}

void NodeProjectFavorites::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_nodeGUID = oldToNew.value(m_nodeGUID, m_nodeGUID);
    m_ancestorGUID = oldToNew.value(m_ancestorGUID, m_ancestorGUID);
}

} // namespace Interfaces
} // namespace KVB
