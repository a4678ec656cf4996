#include "nodes/models/NodeCommandModelPLS2DA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLS2DA::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelPLS2DA", 2, 1, {});
    return t;
}

NodeCommandModelPLS2DA::NodeCommandModelPLS2DA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("PLS2-DA"), parent, table())
{
}

} // namespace Interfaces
} // namespace KVB
