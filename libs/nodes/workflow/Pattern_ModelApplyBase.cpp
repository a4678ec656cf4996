/*
 * Keeps the input samples, model and result of a step that applies a model, and fills its batch
 * with the methods the samples must go through first. InitValidationBatch takes the step's own
 * model or else the modelling step's, asks NewSampleMethods for the methods and moves them into
 * the batch. The three nodes are held as GUID references that are saved, reloaded and remapped
 * together.
 */
#include "nodes/workflow/Pattern_ModelApplyBase.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kBatch = QStringLiteral("ApplyBatch");
} // namespace

Pattern_ModelApplyBase::Pattern_ModelApplyBase(const QString& name)
    : Pattern_NodeBase(name)
{
}

QList<QPair<QString, QString>> Pattern_ModelApplyBase::ownedBatchSpecs() const
{
    return {{kBatch, QStringLiteral("Methods Applied")}};
}

NodeBatchTreatment* Pattern_ModelApplyBase::getBatch() const
{
    return ownedBatch(kBatch);
}

bool Pattern_ModelApplyBase::InitValidationBatch()
{
    NodeBatchTreatment* batch = getBatch();
    if (!batch)
        return false;
    // Emptied first, so a repeated call does not add the methods twice and a missing model leaves
    // an empty batch.
    batch->RemoveAllChildren();
    NodeBase* model = getModel();
    if (!model) {
        Pattern_NodeProjectInfo* info = getProjectInfoNode();
        auto* modeling =
            info ? qobject_cast<Pattern_Modeling*>(info->GetSubNode(NodeType::StepModeling, false)) : nullptr;
        // The modelling step's model is used for this call only; it is not recorded in m_model.
        model = modeling ? modeling->getModel() : nullptr;
    }
    if (!model)
        return true;
    // What every dialog that applies a model does: the methods that made the
    // model's data, less those the samples record already.
    std::unique_ptr<NodeBatchTreatment> methods = NewSampleMethods(model, getInputData()).toApply();
    if (!methods)
        return false;
    // A method is detached from methods before it joins the batch, because methods is destroyed at
    // the end of this function and must not still hold it. Taking the first child each time keeps
    // the order.
    while (!methods->GetChildren().isEmpty()) {
        NodeBase* method = methods->GetChildren().first();
        methods->takeChildNode(method);
        batch->PushBackChildNode(method);
    }
    return true;
}

NodeBase* Pattern_ModelApplyBase::takeInput(const QString& guid, std::initializer_list<int> types)
{
    NodeBase* n = findTyped(guid, types);
    // A GUID that is unknown or of another type gives null and leaves the earlier input recorded.
    if (n)
        m_input.setNode(n);
    return n;
}

QStringList Pattern_ModelApplyBase::getOutputNodeGUIDs() const
{
    return m_result.isEmpty() ? QStringList() : QStringList{m_result.guid()};
}

void Pattern_ModelApplyBase::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("InputData"), m_input.guid());
    content.setAttribute(QStringLiteral("Model"), m_model.guid());
    content.setAttribute(QStringLiteral("Result"), m_result.guid());
}

void Pattern_ModelApplyBase::ReadFromXML_Content(QDomElement& content)
{
    m_input.setGUID(content.attribute(QStringLiteral("InputData")));
    m_model.setGUID(content.attribute(QStringLiteral("Model")));
    m_result.setGUID(content.attribute(QStringLiteral("Result")));
}

void Pattern_ModelApplyBase::UpdateNodeGUID2NodePtr()
{
    for (NodeGUIDRef* r : {&m_input, &m_model, &m_result})
        r->update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_ModelApplyBase::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    for (NodeGUIDRef* r : {&m_input, &m_model, &m_result})
        r->remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
