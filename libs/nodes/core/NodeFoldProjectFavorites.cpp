/*
 * Records when children join the folder and sorts them by that time or by name. childrenChanged
 * stamps the children that have no time yet; both sorts work out the wanted order on a copy of the
 * list and hand it to reorder, which moves the children in place. The times are keyed by GUID, so
 * saving, loading and copying follow the GUIDs and not the node pointers.
 */
#include "nodes/core/NodeFoldProjectFavorites.h"

#include <algorithm>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

NodeFoldProjectFavorites::NodeFoldProjectFavorites(const QString& name, NodeBase* parent)
    : NodeFolder(NodeType::FolderFavorites, name, parent)
{
}

void NodeFoldProjectFavorites::childrenChanged()
{
    // Moves made by a sort are not additions, so a child without a recorded time does not get one
    // merely by being sorted.
    if (m_reordering)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A time already recorded is kept, so a child removed and put back under the same GUID has its
    // first time.
    for (const NodeBase* c : GetChildren())
        if (!m_added.contains(c->GetGUID()))
            m_added.insert(c->GetGUID(), now);
}

QDateTime NodeFoldProjectFavorites::addedTime(const NodeBase* child) const
{
    if (!child || child->GetParent() != this)
        return QDateTime();
    return m_added.value(child->GetGUID());
}

void NodeFoldProjectFavorites::reorder(const QList<NodeBase*>& order)
{
    m_reordering = true;
    // Positions before i are already final: C, A, B sorted to A, B, C becomes A, C, B and then A,
    // B, C. The order has to hold exactly the current children, since both lists are read at the
    // same index.
    for (int i = 0; i < order.size(); ++i)
        if (GetChildren().at(i) != order.at(i))
            InsertChildAt(i, order.at(i));
    m_reordering = false;
}

void NodeFoldProjectFavorites::sortWithName()
{
    QList<NodeBase*> order = GetChildren();
    std::stable_sort(order.begin(), order.end(), [](const NodeBase* a, const NodeBase* b) {
        return a->GetName().compare(b->GetName(), Qt::CaseInsensitive) < 0;
    });
    reorder(order);
}

void NodeFoldProjectFavorites::sortWithCreateTime()
{
    QList<NodeBase*> order = GetChildren();
    std::stable_sort(order.begin(), order.end(), [this](const NodeBase* a, const NodeBase* b) {
        return m_added.value(a->GetGUID()) < m_added.value(b->GetGUID());
    });
    reorder(order);
}

void NodeFoldProjectFavorites::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeFolder::Save2XML_Content(doc, content);
    QDomElement times = doc.createElement(QStringLiteral("Added"));
    // Going through the children and not through m_added leaves out the times of nodes that have
    // gone.
    for (const NodeBase* c : GetChildren()) {
        // A child read from a file that gave it no time has none to write.
        const QDateTime when = m_added.value(c->GetGUID());
        if (!when.isValid())
            continue;
        QDomElement t = doc.createElement(QStringLiteral("Child"));
        t.setAttribute(QStringLiteral("GUID"), XmlText::cleanText(c->GetGUID()));
        t.setAttribute(QStringLiteral("Time"), when.toString(Qt::ISODateWithMs));
        times.appendChild(t);
    }
    content.appendChild(times);
}

void NodeFoldProjectFavorites::ReadFromXML_Content(QDomElement& content)
{
    NodeFolder::ReadFromXML_Content(content);
    // Filled apart and assigned at the end, so a bad time that throws leaves m_added as it was.
    // The assignment also replaces any times stamped while the base class read the children.
    QHash<QString, QDateTime> added;
    const QDomElement times = content.firstChildElement(QStringLiteral("Added"));
    for (QDomElement t = times.firstChildElement(QStringLiteral("Child")); !t.isNull();
         t = t.nextSiblingElement(QStringLiteral("Child"))) {
        const QString text = t.attribute(QStringLiteral("Time"));
        const QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!when.isValid())
            throw FileFormatError(NodeFoldProjectFavorites::tr("favourites: \"%1\" is not a time").arg(text.left(40)));
        added.insert(t.attribute(QStringLiteral("GUID")), when);
    }
    m_added = added;
}

void NodeFoldProjectFavorites::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    // A copied folder keeps the times of the copied children.
    for (auto it = oldToNew.constBegin(); it != oldToNew.constEnd(); ++it)
        if (m_added.contains(it.key()))
            m_added.insert(it.value(), m_added.value(it.key()));
}

} // namespace Interfaces
} // namespace KVB
