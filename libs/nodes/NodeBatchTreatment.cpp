#include "NodeBatchTreatment.h"

namespace KVB {
namespace Interfaces {

NodeBatchTreatment::NodeBatchTreatment(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr)
{
    // Attached once whole, so that the parent sees a batch and not a bare node.
    if (parent)
        parent->PushBackChildNode(this);
}

QString NodeBatchTreatment::GetIconPath() const
{
    return QStringLiteral(":/res/batch.png");
}

bool NodeBatchTreatment::isModelCommandType(int type)
{
    return type >= 0x20000 && type <= 0x2ffff && (type & 0xff) == 0;
}

int NodeBatchTreatment::getGetModelNum() const
{
    const QList<NodeBase*>& children = GetChildren();
    int n = 0;
    for (int i = children.size() - 1; i >= 0 && isModelCommandType(children[i]->GetNodeType()); --i)
        ++n;
    return n;
}

int NodeBatchTreatment::getBatchTreatmentType() const
{
    const int models = getGetModelNum();
    return models == 0 ? 0 : (models == 1 ? 1 : 2);
}

} // namespace Interfaces
} // namespace KVB
