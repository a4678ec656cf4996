/*
 * Carries the second marked list through saving, reading and copying, each time after the result
 * plot base has handled its own content.
 */
#include "nodes/models/results/NodeModelBiplotBase.h"

#include <QDomDocument>

#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

NodeModelBiplotBase::NodeModelBiplotBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

void NodeModelBiplotBase::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeModelResultPlot::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("Biplot"));
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedGUIDs2"), m_marked2, true);
    content.appendChild(e);
}

void NodeModelBiplotBase::ReadFromXML_Content(QDomElement& content)
{
    NodeModelResultPlot::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("Biplot"));
    // Content without the element empties the list, so marks held before the read do not survive
    // it.
    m_marked2 = e.isNull() ? QStringList() : XMLIO::readStringList(e, QStringLiteral("MarkedGUIDs2"), true);
}

void NodeModelBiplotBase::CopyContentFrom(const NodeBase* other)
{
    NodeModelResultPlot::CopyContentFrom(other);
    // A source of another class leaves the second list as it was.
    if (const auto* src = qobject_cast<const NodeModelBiplotBase*>(other))
        m_marked2 = src->m_marked2;
}

} // namespace Interfaces
} // namespace KVB
