/*
 * Holds what the result plots share: references to matrices by role, curve properties by role,
 * view state and response names. A matrix is remembered by its GUID, with a node pointer as a mere
 * shortcut, so a reference can be read or copied before its matrix is present and is resolved on
 * the first request. Saving writes the GUIDs only. After a copy that gives nodes new GUIDs,
 * RemapNodeGUIDs must run for the references to follow.
 */
#include "nodes/models/results/NodeModelResultPlot.h"

#include <climits>

#include "nodes/props/DotProperty.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/props/LineProperty.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {

// Bounds of what a result plot reads back from a file.
constexpr int kMaxEntries = 4096;

bool validKey(const QString& key)
{
    return !key.isEmpty() && key.size() <= 256;
}

} // namespace

NodeModelResultPlot::NodeModelResultPlot(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot(name, parent)
{
}

NodeMatrix* NodeModelResultPlot::resultMatrix(const QString& role) const
{
    const auto it = m_refs.constFind(role);
    if (it == m_refs.constEnd() || it->guid.isEmpty())
        return nullptr;
    // The cached pointer counts only while its node still carries the stored GUID; otherwise the
    // search below starts afresh.
    if (it->node && it->node->GetGUID() == it->guid)
        return it->node.data();
    // Children first (the common case for the plot's own matrices), then the
    // whole tree.
    for (NodeBase* child : GetChildrenAll())
        if (child->GetGUID() == it->guid)
            return qobject_cast<NodeMatrix*>(child);
    // Only a hit of this search is cached, since it is the costly one. The cast is needed because
    // the lookup is const; it changes the shortcut, not the reference.
    auto* found = qobject_cast<NodeMatrix*>(FindNodeInWholeTree(it->guid));
    const_cast<Ref&>(*it).node = found;
    return found;
}

void NodeModelResultPlot::setResultMatrix(const QString& role, NodeMatrix* matrix)
{
    // Null removes the role altogether, so later lookups return null and nothing is saved for it.
    if (!matrix) {
        m_refs.remove(role);
        return;
    }
    // The GUID is taken now, so a matrix given another one later is lost to this role unless
    // RemapNodeGUIDs is told.
    m_refs.insert(role, Ref{matrix->GetGUID(), matrix});
}

QString NodeModelResultPlot::curveGUID(const QString& role)
{
    // The first request adds an empty entry, filled through the reference, so later calls and the
    // saved file give the same GUID.
    QString& guid = m_curves[role];
    if (guid.isEmpty())
        guid = NewGUID();
    return guid;
}

template <class T>
T* NodeModelResultPlot::curveRecord(const QString& role)
{
    const QString guid = curveGUID(role);
    // A role must keep to one property class: asking for a dot property under a role that already
    // holds a line property gives null.
    if (PropertyBase* existing = findProperty(guid))
        return dynamic_cast<T*>(existing);
    auto* record = new T;
    return insertProperty(guid, record) ? record : nullptr;
}

LineProperty* NodeModelResultPlot::lineProperty(const QString& role)
{
    return curveRecord<LineProperty>(role);
}

DotProperty* NodeModelResultPlot::dotProperty(const QString& role)
{
    return curveRecord<DotProperty>(role);
}

void NodeModelResultPlot::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeMatrixSubSetPlot::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("ResultPlot"));
    e.setAttribute(QStringLiteral("suggested"), m_suggested);
    e.setAttribute(QStringLiteral("atSuggested"), NodeContentIO::boolText(m_atSuggested));
    XMLIO::saveStringList(doc, e, QStringLiteral("YNames"), m_yNames, false);
    for (auto it = m_refs.constBegin(); it != m_refs.constEnd(); ++it) {
        QDomElement r = doc.createElement(QStringLiteral("Matrix"));
        r.setAttribute(QStringLiteral("role"), XmlText::cleanText(it.key()));
        r.setAttribute(QStringLiteral("guid"), XmlText::cleanText(it->guid));
        e.appendChild(r);
    }
    for (auto it = m_curves.constBegin(); it != m_curves.constEnd(); ++it) {
        QDomElement c = doc.createElement(QStringLiteral("Curve"));
        c.setAttribute(QStringLiteral("role"), XmlText::cleanText(it.key()));
        c.setAttribute(QStringLiteral("guid"), XmlText::cleanText(it.value()));
        e.appendChild(c);
    }
    for (auto it = m_state.constBegin(); it != m_state.constEnd(); ++it) {
        QDomElement s = doc.createElement(QStringLiteral("State"));
        s.setAttribute(QStringLiteral("key"), XmlText::cleanText(it.key()));
        s.setAttribute(QStringLiteral("value"), it.value());
        e.appendChild(s);
    }
    content.appendChild(e);
}

void NodeModelResultPlot::ReadFromXML_Content(QDomElement& content)
{
    NodeMatrixSubSetPlot::ReadFromXML_Content(content);
    // Without this element the members below keep the values they had.
    const QDomElement e = content.firstChildElement(QStringLiteral("ResultPlot"));
    if (e.isNull())
        return;
    const int suggested = NodeContentIO::readInt(e, QStringLiteral("suggested"), -1, -1, INT_MAX);
    const bool atSuggested = NodeContentIO::readBool(e, QStringLiteral("atSuggested"), true);
    const QStringList yNames = XMLIO::readStringList(e, QStringLiteral("YNames"), false);
    // Everything is read into locals and assigned at the end, so an exception on a bad entry
    // leaves the members of this class as they were.
    QMap<QString, Ref> refs;
    QMap<QString, QString> curves;
    QMap<QString, int> state;
    int entries = 0;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // Each child element counts, even one with an unknown tag that is otherwise skipped: 4096
        // pass, the next one throws.
        if (++entries > kMaxEntries)
            throw FileFormatError(NodeModelResultPlot::tr("A result plot holds too many entries."));
        const QString tag = c.tagName();
        if (tag == QLatin1String("Matrix") || tag == QLatin1String("Curve")) {
            const QString role = c.attribute(QStringLiteral("role"));
            const QString guid = c.attribute(QStringLiteral("guid"));
            if (!validKey(role) || !validKey(guid))
                throw FileFormatError(NodeModelResultPlot::tr("A result plot entry has no valid role or GUID."));
            // The pointer stays null because the matrix may not be loaded yet. A role that occurs
            // twice keeps its last entry.
            if (tag == QLatin1String("Matrix"))
                refs.insert(role, Ref{guid, nullptr});
            else
                curves.insert(role, guid);
        } else if (tag == QLatin1String("State")) {
            const QString key = c.attribute(QStringLiteral("key"));
            if (!validKey(key))
                throw FileFormatError(NodeModelResultPlot::tr("A result plot view state has no valid key."));
            state.insert(key, NodeContentIO::readInt(c, QStringLiteral("value"), 0, INT_MIN, INT_MAX));
        }
    }
    // -1 stands for no suggestion, and 0 is folded into it: 0 becomes -1, while 3 stays 3.
    m_suggested = suggested < 1 ? -1 : suggested;
    m_atSuggested = atSuggested;
    m_yNames = yNames;
    m_refs = refs;
    m_curves = curves;
    m_state = state;
}

void NodeModelResultPlot::CopyContentFrom(const NodeBase* other)
{
    NodeMatrixSubSetPlot::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeModelResultPlot*>(other)) {
        m_refs.clear();
        // Pointers are left out so that the copy looks its matrices up from its own place in the
        // tree.
        for (auto it = src->m_refs.constBegin(); it != src->m_refs.constEnd(); ++it)
            m_refs.insert(it.key(), Ref{it->guid, nullptr});
        m_curves = src->m_curves;
        m_state = src->m_state;
        m_yNames = src->m_yNames;
        m_suggested = src->m_suggested;
        m_atSuggested = src->m_atSuggested;
    }
}

void NodeModelResultPlot::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    NodeMatrixSubSetPlot::RemapNodeGUIDs(oldToNew);
    for (Ref& ref : m_refs) {
        const auto it = oldToNew.find(ref.guid);
        // A GUID absent from the map is kept, so a reference to a matrix outside the copied nodes
        // still means that matrix. Curve GUIDs are not remapped here.
        if (it != oldToNew.end()) {
            ref.guid = it.value();
            ref.node.clear();
        }
    }
}

} // namespace Interfaces
} // namespace KVB
