#include "nodes/workflow/Pattern_Modeling.h"

#include "nodes/commands/NodeBatchTreatment.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kBatch = QStringLiteral("ModelingBatch");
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

NodeBase* Pattern_Modeling::get_VarSelectedMatrix_FromProjectTree(const QString& guid)
{
    NodeBase* m = findTyped(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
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
