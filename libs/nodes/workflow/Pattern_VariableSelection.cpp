#include "nodes/workflow/Pattern_VariableSelection.h"

#include "nodes/commands/NodeBatchTreatment.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kMethodList = QStringLiteral("MethodList");
const QString kMethodHolder = QStringLiteral("MethodHolder");
const QString kOptimized = QStringLiteral("OptimizedParameters");
} // namespace

Pattern_VariableSelection::Pattern_VariableSelection(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_VariableSelection::GetIconPath() const
{
    return QStringLiteral(":/res/step5.png");
}

QList<QPair<QString, QString>> Pattern_VariableSelection::ownedBatchSpecs() const
{
    return {{kMethodList, QStringLiteral("Variable Selection Methods")},
            {kMethodHolder, QStringLiteral("Current Method")},
            {kOptimized, QStringLiteral("Optimized Parameters")}};
}

NodeBatchTreatment* Pattern_VariableSelection::getMethodList() const { return ownedBatch(kMethodList); }
NodeBatchTreatment* Pattern_VariableSelection::getMethodHolder() const { return ownedBatch(kMethodHolder); }
NodeBatchTreatment* Pattern_VariableSelection::getOptimizedParameters() const { return ownedBatch(kOptimized); }

NodeBase* Pattern_VariableSelection::get_PretreatedMatrix_FromProjectTree(const QString& guid)
{
    NodeBase* m = findTyped(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
    if (m)
        m_data.setNode(m);
    return m;
}

bool Pattern_VariableSelection::RecoverParameter(NodeBase* command)
{
    NodeBatchTreatment* store = getOptimizedParameters();
    if (!command || !store)
        return false;
    NodeBase* best = store->GetSubNode(command->GetNodeType(), false);
    return best && best != command && command->CloneFrom(best);
}

QStringList Pattern_VariableSelection::getOutputNodeGUIDs() const
{
    QStringList out;
    for (const NodeGUIDRef* r : {&m_varSelected, &m_markerPlot})
        if (!r->isEmpty())
            out.append(r->guid());
    return out;
}

void Pattern_VariableSelection::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("DataMatrix"), m_data.guid());
    content.setAttribute(QStringLiteral("CurrentCommand"), m_currentCommand.guid());
    content.setAttribute(QStringLiteral("MarkerPlot"), m_markerPlot.guid());
    content.setAttribute(QStringLiteral("VarSelectedMatrix"), m_varSelected.guid());
}

void Pattern_VariableSelection::ReadFromXML_Content(QDomElement& content)
{
    m_data.setGUID(content.attribute(QStringLiteral("DataMatrix")));
    m_currentCommand.setGUID(content.attribute(QStringLiteral("CurrentCommand")));
    m_markerPlot.setGUID(content.attribute(QStringLiteral("MarkerPlot")));
    m_varSelected.setGUID(content.attribute(QStringLiteral("VarSelectedMatrix")));
}

void Pattern_VariableSelection::UpdateNodeGUID2NodePtr()
{
    for (NodeGUIDRef* r : {&m_data, &m_currentCommand, &m_markerPlot, &m_varSelected})
        r->update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_VariableSelection::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    for (NodeGUIDRef* r : {&m_data, &m_currentCommand, &m_markerPlot, &m_varSelected})
        r->remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
