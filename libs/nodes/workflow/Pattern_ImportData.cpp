/*
 * Gives later steps the raw data matrix, either the one whose GUID is recorded in the step or the
 * project's first data matrix, and saves and reloads that GUID.
 */
#include "nodes/workflow/Pattern_ImportData.h"

namespace KVB {
namespace Interfaces {

Pattern_ImportData::Pattern_ImportData(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_ImportData::GetIconPath() const
{
    return QStringLiteral(":/res/step1.png");
}

NodeBase* Pattern_ImportData::getRawDataMatrix() const
{
    // The fallback depends on whether a GUID is recorded, not on whether its node is found, so a
    // recorded GUID is not quietly swapped for another matrix.
    return m_rawData.isEmpty() ? projectRawDataMatrix() : m_rawData.resolve(this);
}

void Pattern_ImportData::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("RawDataMatrix"), m_rawData.guid());
}

void Pattern_ImportData::ReadFromXML_Content(QDomElement& content)
{
    m_rawData.setGUID(content.attribute(QStringLiteral("RawDataMatrix")));
}

void Pattern_ImportData::UpdateNodeGUID2NodePtr()
{
    m_rawData.update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_ImportData::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_rawData.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
