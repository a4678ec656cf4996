#include "nodes/workflow/Pattern_SamplePartition.h"

#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

Pattern_SamplePartition::Pattern_SamplePartition(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_SamplePartition::GetIconPath() const
{
    return QStringLiteral(":/res/step3.png");
}

bool Pattern_SamplePartition::get_NormalyDataMatrixRowSet_FromProjectTree(const QString& guid)
{
    NodeBase* set = findTyped(guid, {NodeType::RowSet});
    if (!set)
        return false;
    m_normalRowSet.setNode(set);
    return true;
}

bool Pattern_SamplePartition::setPCNum(int n)
{
    if (n < 1 || n > kMaxPCNum)
        return false;
    m_pcNum = n;
    return true;
}

bool Pattern_SamplePartition::setCenterMethod(int code)
{
    if (code < kMinCenterMethod || code > kMaxCenterMethod)
        return false;
    m_centerMethod = code;
    return true;
}

bool Pattern_SamplePartition::setScaleMethod(int code)
{
    if (code < kMinScaleMethod || code > kMaxScaleMethod)
        return false;
    m_scaleMethod = code;
    return true;
}

void Pattern_SamplePartition::resetCalibrationSample()
{
    m_selectedRows = m_appliedRows;
}

void Pattern_SamplePartition::changedSamplePartition(QStringList& rows)
{
    if (sameGUIDs(rows, m_selectedRows))
        return;
    m_selectedRows = rows;
    QStringList marks = m_selectedRows;
    emit markThisSignal(marks, true);
}

bool Pattern_SamplePartition::isSettingChanged() const
{
    return m_calibrationSet.isEmpty() || !m_calibrationSet.resolve(this) || !sameGUIDs(m_selectedRows, m_appliedRows);
}

QStringList Pattern_SamplePartition::getOutputNodeGUIDs() const
{
    QStringList out;
    for (const NodeGUIDRef* r : {&m_calibrationSet, &m_validationSet, &m_pcaModel})
        if (!r->isEmpty())
            out.append(r->guid());
    return out;
}

void Pattern_SamplePartition::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    content.setAttribute(QStringLiteral("NormalRowSet"), m_normalRowSet.guid());
    content.setAttribute(QStringLiteral("PCAModel"), m_pcaModel.guid());
    content.setAttribute(QStringLiteral("CalibrationSet"), m_calibrationSet.guid());
    content.setAttribute(QStringLiteral("ValidationSet"), m_validationSet.guid());
    content.setAttribute(QStringLiteral("PCNum"), m_pcNum);
    content.setAttribute(QStringLiteral("CenterMethod"), m_centerMethod);
    content.setAttribute(QStringLiteral("ScaleMethod"), m_scaleMethod);
    XMLIO::saveStringList(doc, content, QStringLiteral("SelectedRows"), m_selectedRows, true);
    XMLIO::saveStringList(doc, content, QStringLiteral("AppliedRows"), m_appliedRows, true);
}

void Pattern_SamplePartition::ReadFromXML_Content(QDomElement& content)
{
    const int pcNum = NodeContentIO::readInt(content, QStringLiteral("PCNum"), m_pcNum, 1, kMaxPCNum);
    const int center = NodeContentIO::readInt(content, QStringLiteral("CenterMethod"), m_centerMethod,
                                              kMinCenterMethod, kMaxCenterMethod);
    const int scale = NodeContentIO::readInt(content, QStringLiteral("ScaleMethod"), m_scaleMethod,
                                             kMinScaleMethod, kMaxScaleMethod);
    QStringList selected = XMLIO::readStringList(content, QStringLiteral("SelectedRows"), true);
    QStringList applied = XMLIO::readStringList(content, QStringLiteral("AppliedRows"), true);
    m_normalRowSet.setGUID(content.attribute(QStringLiteral("NormalRowSet")));
    m_pcaModel.setGUID(content.attribute(QStringLiteral("PCAModel")));
    m_calibrationSet.setGUID(content.attribute(QStringLiteral("CalibrationSet")));
    m_validationSet.setGUID(content.attribute(QStringLiteral("ValidationSet")));
    m_pcNum = pcNum;
    m_centerMethod = center;
    m_scaleMethod = scale;
    m_selectedRows = std::move(selected);
    m_appliedRows = std::move(applied);
}

void Pattern_SamplePartition::UpdateNodeGUID2NodePtr()
{
    for (NodeGUIDRef* r : {&m_normalRowSet, &m_pcaModel, &m_calibrationSet, &m_validationSet})
        r->update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_SamplePartition::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    for (NodeGUIDRef* r : {&m_normalRowSet, &m_pcaModel, &m_calibrationSet, &m_validationSet})
        r->remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
