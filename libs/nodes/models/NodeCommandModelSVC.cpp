#include "nodes/models/NodeCommandModelSVC.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVC::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelSVC", 0, 0, svmFields<Parms>(0, 0, 1));
    return t;
}

NodeCommandModelSVC::NodeCommandModelSVC(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("SVC"), parent, table())
{
}

NodeCommandModelSVC* NodeCommandModelSVC::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVC(parent);
}

} // namespace Interfaces
} // namespace KVB
