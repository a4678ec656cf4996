/*
 * Splits a row set of normal samples into a calibration and a validation row set. The input row
 * set is recorded first, then a selection of row GUIDs arrives from computed indices or from
 * marked samples, and generatSubMatrix turns it into two nodes under this step. The PCA model is
 * fitted from the same row set, but the split does not need it. Other nodes are held as GUID
 * references, so saving and loading handle GUIDs and not pointers. Comparing the current selection
 * with the one last applied shows whether the outputs are out of date.
 */
#include "nodes/workflow/Pattern_SamplePartition.h"

#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeModel.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"

#include <QSet>

#include <memory>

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
    // Recorded only after the type check, so a guid that names no row set leaves the former input
    // in place.
    m_normalRowSet.setNode(set);
    return true;
}

bool Pattern_SamplePartition::new_PCANode()
{
    // qobject_cast passes null through, so a missing input and a node of another type both end
    // here.
    auto* set = qobject_cast<NodeMatrixSubSet*>(getNormalyDataMatrixRowSet());
    if (!set)
        return false;
    // The converted matrix belongs to this function and goes when it returns; only the fitted
    // model is kept in the tree.
    std::unique_ptr<NodeMatrix> x(set->Convert2Matrix());
    if (!x)
        return false;
    // The scores only place the samples for the partition: no cross-validation.
    ModelParms parms;
    parms.algorithm = 0;
    parms.cvType = CV_Interleaved;
    parms.fold = 0;
    parms.maxPC = m_pcNum;
    parms.center = m_centerMethod;
    parms.scale = m_scaleMethod;
    QString why;
    // The fit comes before the old model is touched, so a failed fit reports its reason and leaves
    // the former model in use.
    NodeModelX* model = fitWorkflowPCA(x.get(), parms, QStringLiteral("PCA"), &why);
    if (!model) {
        sendMsg(why, 1);
        return false;
    }
    // The old model is found through m_pcaModel, so it has to be removed before setNode points
    // that reference at the new one.
    if (NodeBase* old = getPCAModel(); old && old->GetParent())
        old->GetParent()->RemoveChildNode(old);
    PushBackChildNode(model);
    m_pcaModel.setNode(model);
    return true;
}

bool Pattern_SamplePartition::setcomputedRowsGuid(const arma::Col<unsigned int>& rows)
{
    auto* set = qobject_cast<NodeMatrixSubSet*>(getNormalyDataMatrixRowSet());
    if (!set)
        return false;
    const QStringList guids = set->getRowGUIDs();
    QStringList chosen;
    QSet<QString> seen;   // a list's contains() made this quadratic in the samples
    // Keeps the order of first appearance. With GUIDs A, B, C and rows 2, 0, 2, 7 the result is C,
    // A: the second 2 is a repeat and 7 lies outside the set.
    for (unsigned int r : rows)
        if (r < unsigned(guids.size()) && !seen.contains(guids.at(int(r)))) {
            seen.insert(guids.at(int(r)));
            chosen.append(guids.at(int(r)));
        }
    if (chosen.isEmpty())
        return false;
    m_selectedRows = chosen;
    // The signal passes a non-const reference, so a connected slot could change the list; it gets
    // a copy and m_selectedRows stays as chosen.
    QStringList marks = m_selectedRows;
    emit markThisSignal(marks, true);
    return true;
}

bool Pattern_SamplePartition::generatSubMatrix()
{
    auto* set = qobject_cast<NodeMatrixSubSet*>(getNormalyDataMatrixRowSet());
    NodeMatrix* matrix = set ? set->getParentMatrix() : nullptr;
    if (!matrix)
        return false;
    const QSet<QString> selected(m_selectedRows.cbegin(), m_selectedRows.cend());
    QStringList calibration, validation;
    // Walks the set and not the selection, so both outputs keep the set's row order. With rows A,
    // B, C, D and selection D, B, calibration is B, D and validation is A, C. Selected GUIDs that
    // are not in the set drop out here.
    for (const QString& guid : set->getRowGUIDs())
        (selected.contains(guid) ? calibration : validation).append(guid);
    if (calibration.isEmpty() || validation.isEmpty())
        return false;
    auto* cal = new NodeMatrixRowSet(QStringLiteral("Calibration Set"), matrix, calibration, nullptr);
    auto* val = new NodeMatrixRowSet(QStringLiteral("Validation Set"), matrix, validation, nullptr);
    // The references still name the former outputs at this point; they must be resolved and
    // removed before the setNode calls below overwrite them.
    for (NodeGUIDRef* old : {&m_calibrationSet, &m_validationSet})
        if (NodeBase* n = old->resolve(this); n && n->GetParent())
            n->GetParent()->RemoveChildNode(n);
    PushBackChildNode(cal);
    PushBackChildNode(val);
    m_calibrationSet.setNode(cal);
    m_validationSet.setNode(val);
    // Marks this selection as the one the outputs came from, which isSettingChanged and
    // resetCalibrationSample rely on.
    m_appliedRows = m_selectedRows;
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
    // Emits no markThisSignal, unlike the other changes of selection; a caller reads the restored
    // list with getselectedRowsGuid.
    m_selectedRows = m_appliedRows;
}

void Pattern_SamplePartition::changedSamplePartition(QStringList& rows)
{
    // Returning before the signal also ends the round trip when a view answers markThisSignal by
    // calling this slot with the same rows.
    if (sameGUIDs(rows, m_selectedRows))
        return;
    m_selectedRows = rows;
    QStringList marks = m_selectedRows;
    emit markThisSignal(marks, true);
}

bool Pattern_SamplePartition::isSettingChanged() const
{
    // Three cases count as changed: no calibration set was ever recorded, its GUID no longer leads
    // to a node, or the selection differs from the applied one.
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
    // The settings are read with the same limits the setters enforce, and the present value serves
    // as the default.
    const int pcNum = NodeContentIO::readInt(content, QStringLiteral("PCNum"), m_pcNum, 1, kMaxPCNum);
    const int center = NodeContentIO::readInt(content, QStringLiteral("CenterMethod"), m_centerMethod,
                                              kMinCenterMethod, kMaxCenterMethod);
    const int scale = NodeContentIO::readInt(content, QStringLiteral("ScaleMethod"), m_scaleMethod,
                                             kMinScaleMethod, kMaxScaleMethod);
    QStringList selected = XMLIO::readStringList(content, QStringLiteral("SelectedRows"), true);
    QStringList applied = XMLIO::readStringList(content, QStringLiteral("AppliedRows"), true);
    // Only GUIDs are taken here; UpdateNodeGUID2NodePtr ties them to nodes afterwards.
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
    // A new reference member has to be added to this list and to the one in RemapNodeGUIDs, or it
    // misses the update or keeps an old GUID after a remap.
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
