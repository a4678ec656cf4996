#include "nodes/workflow/Pattern_AnomalyDetection.h"

#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

Pattern_AnomalyDetection::Pattern_AnomalyDetection(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_AnomalyDetection::GetIconPath() const
{
    return QStringLiteral(":/res/step2.png");
}

NodeBase* Pattern_AnomalyDetection::getRawDataMatrixFromProjectTree()
{
    // The import step's matrix when there is an import step, else the
    // project's first data matrix.
    auto* import = GetParent() ? qobject_cast<Pattern_ImportData*>(GetParent()->GetSubNode(NodeType::StepImportData))
                               : nullptr;
    NodeBase* m = import ? import->getRawDataMatrix() : projectRawDataMatrix();
    if (m)
        m_rawData.setNode(m);
    return m;
}

void Pattern_AnomalyDetection::resetAnomalySample()
{
    m_selectedRows = m_appliedRows;
}

void Pattern_AnomalyDetection::changedAnomalySample(QStringList& rows)
{
    if (sameGUIDs(rows, m_selectedRows))
        return;
    m_selectedRows = rows;
    QStringList marks = m_selectedRows;
    emit markThisSignal(marks, true);
}

bool Pattern_AnomalyDetection::isSettingChanged() const
{
    return m_normalRowSet.isEmpty() || !m_normalRowSet.resolve(this) || !sameGUIDs(m_selectedRows, m_appliedRows);
}

QStringList Pattern_AnomalyDetection::getOutputNodeGUIDs() const
{
    QStringList out;
    for (const NodeGUIDRef* r : {&m_normalRowSet, &m_model})
        if (!r->isEmpty())
            out.append(r->guid());
    return out;
}

void Pattern_AnomalyDetection::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    content.setAttribute(QStringLiteral("RawDataMatrix"), m_rawData.guid());
    content.setAttribute(QStringLiteral("Model"), m_model.guid());
    content.setAttribute(QStringLiteral("NormalRowSet"), m_normalRowSet.guid());
    XMLIO::saveStringList(doc, content, QStringLiteral("SelectedRows"), m_selectedRows, true);
    XMLIO::saveStringList(doc, content, QStringLiteral("AppliedRows"), m_appliedRows, true);
}

void Pattern_AnomalyDetection::ReadFromXML_Content(QDomElement& content)
{
    QStringList selected = XMLIO::readStringList(content, QStringLiteral("SelectedRows"), true);
    QStringList applied = XMLIO::readStringList(content, QStringLiteral("AppliedRows"), true);
    m_rawData.setGUID(content.attribute(QStringLiteral("RawDataMatrix")));
    m_model.setGUID(content.attribute(QStringLiteral("Model")));
    m_normalRowSet.setGUID(content.attribute(QStringLiteral("NormalRowSet")));
    m_selectedRows = std::move(selected);
    m_appliedRows = std::move(applied);
}

void Pattern_AnomalyDetection::UpdateNodeGUID2NodePtr()
{
    m_rawData.update(this);
    m_model.update(this);
    m_normalRowSet.update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_AnomalyDetection::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_rawData.remap(oldToNew);
    m_model.remap(oldToNew);
    m_normalRowSet.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
