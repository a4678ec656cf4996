/*
 * Fits a PCA on the raw data matrix, takes in the rows marked as anomalous and turns the unmarked
 * rows into the row set that is this step's output. fitWorkflowPCA does the fitting and
 * new_PCAMDNode puts the model under the step. Two mark lists carry the state:
 * changedAnomalySample replaces the present one, generatSubMatrix copies it to the applied one
 * once the output exists, and isSettingChanged compares the two. Other nodes are held as GUID
 * references, which is what gets saved.
 */
#include "nodes/workflow/Pattern_AnomalyDetection.h"

#include <QCoreApplication>

#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/core/Msg.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeModel.h"

#include <QSet>

#include <algorithm>
#include <memory>

namespace KVB {
namespace Interfaces {

NodeModelX* fitWorkflowPCA(NodeMatrix* x, ModelParms parms, const QString& name, QString* why)
{
    QString reason;
    if (!x || x->isMatEmpty()) {
        if (why)
            *why = QCoreApplication::translate("KVB::Interfaces::Pattern_AnomalyDetection",
                                               "There are no data to model.");
        return nullptr;
    }
    const arma::mat& X = *x->getMat();
    const arma::uword centred = parms.center != CDataPretreat::CenterNone ? 1 : 0;
    // Centring uses up one degree of freedom, so 10 centred samples of 50 variables allow min(50,
    // 9) = 9 components, and a single centred sample allows 0 and is refused below. The counts are
    // unsigned, and the comparison before the subtraction keeps it from wrapping round.
    const arma::uword most = std::min<arma::uword>(X.n_cols, X.n_rows > centred ? X.n_rows - centred : 0);
    if (most < 1) {
        if (why)
            *why = QCoreApplication::translate("KVB::Interfaces::Pattern_AnomalyDetection",
                                               "Too few samples for a principal component model.");
        return nullptr;
    }
    // maxPC is raised to at least 1 before the unsigned conversion, as a negative value would turn
    // into a huge one. With most = 9, a request for 20 becomes 9 and one for 0 becomes 1.
    parms.maxPC = int(std::min<arma::uword>(arma::uword(std::max(parms.maxPC, 1)), most));
    parms.xWeights.reset();
    parms.yWeights.reset();

    NodeCommandModelPCA command;
    command.SetName(name);
    QObject::connect(&command, &NodeBase::reportMsg, &command,
                     [&reason](QSharedPointer<Msg> msg) { reason = msg ? msg->text() : QString(); });
    const KVB_OrvaneDLL_Control_Data control;
    NodeBase* out = nullptr;
    bool ok = command.setParms(parms) && command.Apply2Matrix(out, x, {}, false, control) == 0 && out;
    // A cross-validation that the samples cannot carry (too few per segment
    // for the components) should not cost the step its model: fit once more
    // without it.
    if (!ok && (parms.fold > 0 || parms.cvType == CV_LeaveOneOut)) {
        // Leave-one-out is tested apart above because it counts as cross-validation even with fold
        // at 0, so the type is changed here as well as the fold count.
        parms.cvType = CV_Interleaved;
        parms.fold = 0;
        parms.cvIndex.reset();
        ok = command.setParms(parms) && command.Apply2Matrix(out, x, {}, false, control) == 0 && out;
    }
    if (!ok) {
        delete out;
        if (why)
            *why = reason.isEmpty() ? QCoreApplication::translate("KVB::Interfaces::Pattern_AnomalyDetection",
                                                                  "The model could not be fitted.")
                                    : reason;
        return nullptr;
    }
    return qobject_cast<NodeModelX*>(out);
}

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
    // Once an import step is found its answer is final, even when it is null; the project's first
    // matrix is then not tried from here.
    NodeBase* m = import ? import->getRawDataMatrix() : projectRawDataMatrix();
    if (m)
        m_rawData.setNode(m);
    return m;
}

bool Pattern_AnomalyDetection::new_PCAMDNode()
{
    auto* raw = qobject_cast<NodeMatrix*>(getRawDataMatrixFromProjectTree());
    if (!raw)
        return false;
    ModelParms parms;
    {
        std::unique_ptr<NodeCommandModelPCAMD> defaults(NodeCommandModelPCAMD::createDefaultNode(nullptr));
        parms = defaults->parms();
    }
    QString why;
    NodeModelX* model = fitWorkflowPCA(raw, parms, QStringLiteral("PCA-MD"), &why);
    if (!model) {
        sendMsg(why, 1);
        return false;
    }
    // The old model goes only after the new fit has succeeded, so a failed fit leaves the step
    // with the model it had.
    if (NodeBase* old = getModel(); old && old->GetParent())
        old->GetParent()->RemoveChildNode(old);
    PushBackChildNode(model);
    m_model.setNode(model);
    return true;
}

bool Pattern_AnomalyDetection::generatSubMatrix()
{
    auto* raw = qobject_cast<NodeMatrix*>(getRawDataMatrix());
    if (!raw)
        raw = qobject_cast<NodeMatrix*>(getRawDataMatrixFromProjectTree());
    if (!raw)
        return false;
    const QSet<QString> marked(m_selectedRows.cbegin(), m_selectedRows.cend());
    QStringList normal;
    // Walking the matrix's own rows keeps their order and ignores marks for rows it does not have:
    // rows A, B, C, D with B and D marked give A, C.
    for (const QString& guid : raw->getRowGUIDs())
        if (!marked.contains(guid))
            normal.append(guid);
    if (normal.isEmpty())
        return false;
    auto* set = new NodeMatrixRowSet(QStringLiteral("Normal Samples"), raw, normal, nullptr);
    if (NodeBase* old = m_normalRowSet.resolve(this); old && old->GetParent())
        old->GetParent()->RemoveChildNode(old);
    PushBackChildNode(set);
    m_normalRowSet.setNode(set);
    // Recorded last, so that a return of false above leaves the applied marks matching the output
    // that is kept.
    m_appliedRows = m_selectedRows;
    return true;
}

void Pattern_AnomalyDetection::resetAnomalySample()
{
    m_selectedRows = m_appliedRows;
}

void Pattern_AnomalyDetection::changedAnomalySample(QStringList& rows)
{
    // A window that answers markThisSignal with the same marks ends here, which stops the signal
    // from going round in a loop.
    if (sameGUIDs(rows, m_selectedRows))
        return;
    m_selectedRows = rows;
    // The signal passes a non-const reference, so receivers get a copy and cannot alter the stored
    // marks.
    QStringList marks = m_selectedRows;
    emit markThisSignal(marks, true);
}

bool Pattern_AnomalyDetection::isSettingChanged() const
{
    return m_normalRowSet.isEmpty() || !m_normalRowSet.resolve(this) || !sameGUIDs(m_selectedRows, m_appliedRows);
}

QStringList Pattern_AnomalyDetection::getOutputNodeGUIDs() const
{
    // The raw data reference is left out because the step did not make that matrix, and
    // slot_deleteUI_infoFile_LaterNode removes the nodes listed here.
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
    // Both lists are saved, so marks changed since the last output still count as changed after a
    // reload.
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
    // Only the node references are remapped; the mark lists hold row GUIDs and stay as they are.
    m_rawData.remap(oldToNew);
    m_model.remap(oldToNew);
    m_normalRowSet.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
