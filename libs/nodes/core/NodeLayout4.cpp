/*
 * Stores up to four panes as an ordered list of GUID references and turns them into nodes on
 * request. Saving writes the GUIDs; UpdateNodeGUID2NodePtr looks the nodes up afresh, and
 * RemapNodeGUIDs points the panes of a copy at the copied nodes.
 */
#include "nodes/core/NodeLayout4.h"

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kPane = QStringLiteral("Pane");
const QString kGUID = QStringLiteral("GUID");
} // namespace

NodeLayout4::NodeLayout4(const QString& name, NodeBase* parent)
    : NodeBase(name, parent)
{
}

QList<NodeBase*> NodeLayout4::getSubNodeList() const
{
    QList<NodeBase*> nodes;
    for (const NodeGUIDRef& pane : m_panes)
        nodes << pane.resolve(this);
    return nodes;
}

bool NodeLayout4::setSubNodeList(const QList<NodeBase*>& nodes)
{
    // Checked before m_panes is cleared, so a refused list changes nothing.
    if (nodes.size() > kMaxPanes)
        return false;
    m_panes.clear();
    for (NodeBase* n : nodes) {
        NodeGUIDRef ref;
        ref.setNode(n);
        m_panes << ref;
    }
    return true;
}

void NodeLayout4::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Empty panes are written as well, since position decides the pane: with the second pane
    // empty, the third node must still come back third.
    for (const NodeGUIDRef& pane : m_panes) {
        QDomElement e = doc.createElement(kPane);
        e.setAttribute(kGUID, XmlText::cleanText(pane.guid()));
        content.appendChild(e);
    }
}

void NodeLayout4::ReadFromXML_Content(QDomElement& content)
{
    // Filled apart, so a fifth Pane element throws with the old panes still in place.
    QList<NodeGUIDRef> panes;
    for (QDomElement e = content.firstChildElement(kPane); !e.isNull(); e = e.nextSiblingElement(kPane)) {
        if (panes.size() == kMaxPanes)
            throw FileFormatError(NodeLayout4::tr("layout node with more than %1 panes").arg(kMaxPanes));
        NodeGUIDRef ref;
        ref.setGUID(e.attribute(kGUID));   // a GUID of no node leaves the pane empty
        panes << ref;
    }
    m_panes = panes;
}

void NodeLayout4::UpdateNodeGUID2NodePtr()
{
    for (NodeGUIDRef& pane : m_panes)
        pane.update(this);
    NodeBase::UpdateNodeGUID2NodePtr();
}

void NodeLayout4::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    for (NodeGUIDRef& pane : m_panes)
        pane.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
