/*
 * Prepares a batch with the one command meant to build the project's model, and records the input
 * matrix and the finished model. InitModelingUserSelected turns the model kind chosen in the
 * project-information node into a command type, looks for a command of that type under the node
 * and otherwise makes a default one. The class does no fitting itself; the model's GUID is handed
 * in through the setter.
 */
#include "nodes/workflow/Pattern_Modeling.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kBatch = QStringLiteral("ModelingBatch");

// A model command of that type with the method's stored defaults, or null.
NodeBase* defaultModelCommand(int commandType)
{
    if (const ModelKind* kind = ModelKinds::ofCommand(commandType))
        if (kind->defaultCommand)
            return kind->defaultCommand();
    NodeBase* made = NodeFactrory::CreateNode(commandType);
    // The factory may make a node of some other kind for this code; such a node is deleted, so the
    // caller gets a model command or null.
    if (made && !NodeBatchTreatment::isModelCommandType(made->GetNodeType())) {
        delete made;
        made = nullptr;
    }
    return made;
}

} // namespace

Pattern_Modeling::Pattern_Modeling(const QString& name, NodeBase* parent)
    : Pattern_NodeBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_Modeling::GetIconPath() const
{
    return QStringLiteral(":/res/step6.png");
}

QList<QPair<QString, QString>> Pattern_Modeling::ownedBatchSpecs() const
{
    return {{kBatch, QStringLiteral("Modeling Methods")}};
}

NodeBatchTreatment* Pattern_Modeling::getBatch() const
{
    return ownedBatch(kBatch);
}

int Pattern_Modeling::modelCommandType(int modelType)
{
    // Example 0x203000: the low 12 bits are 0 and the bits from 20 up are 0x2, so it passes; 0x203
    // + 2 = 0x205, shifted left by 8, gives 0x20500. A value of 0 fails the second test.
    if ((modelType & 0xfff) != 0 || (modelType >> 20) != 0x2)
        return 0;
    return ((modelType >> 12) + 2) << 8;
}

bool Pattern_Modeling::InitModelingUserSelected()
{
    NodeBatchTreatment* batch = getBatch();
    if (!batch)
        return false;
    // Emptied before the checks, so the returns of false below leave no command from an earlier
    // choice.
    batch->RemoveAllChildren();
    Pattern_NodeProjectInfo* info = getProjectInfoNode();
    if (!info)
        return false;
    const int commandType = modelCommandType(info->getUserSelectedModelingType());
    if (!commandType)
        return false;
    NodeBase* command = nullptr;
    for (NodeBase* c : info->GetChildren())
        if (c->GetNodeType() == commandType && c->inherits("KVB::Interfaces::NodeCommandModel")) {
            // The batch gets a clone, so the project's own command stays under the information
            // node.
            command = c->Clone();
            break;
        }
    if (!command)
        command = defaultModelCommand(commandType);
    if (!command)
        return false;
    batch->PushBackChildNode(command);
    return true;
}

NodeBase* Pattern_Modeling::get_VarSelectedMatrix_FromProjectTree(const QString& guid)
{
    NodeBase* m = findTyped(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
    // A failed lookup keeps the input recorded before.
    if (m)
        m_input.setNode(m);
    return m;
}

QStringList Pattern_Modeling::getOutputNodeGUIDs() const
{
    return m_model.isEmpty() ? QStringList() : QStringList{m_model.guid()};
}

void Pattern_Modeling::Save2XML_Content(QDomDocument&, QDomElement& content)
{
    content.setAttribute(QStringLiteral("InputMatrix"), m_input.guid());
    content.setAttribute(QStringLiteral("Model"), m_model.guid());
}

void Pattern_Modeling::ReadFromXML_Content(QDomElement& content)
{
    m_input.setGUID(content.attribute(QStringLiteral("InputMatrix")));
    m_model.setGUID(content.attribute(QStringLiteral("Model")));
}

void Pattern_Modeling::UpdateNodeGUID2NodePtr()
{
    m_input.update(this);
    m_model.update(this);
    Pattern_NodeBase::UpdateNodeGUID2NodePtr();
}

void Pattern_Modeling::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    m_input.remap(oldToNew);
    m_model.remap(oldToNew);
}

} // namespace Interfaces
} // namespace KVB
