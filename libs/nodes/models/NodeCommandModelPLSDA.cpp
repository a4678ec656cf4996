#include "nodes/models/NodeCommandModelPLSDA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPLSDA::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelPLSDA", 2, 1, {});
    return t;
}

NodeCommandModelPLSDA::NodeCommandModelPLSDA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("PLS-DA"), parent, table())
{
}

} // namespace Interfaces
} // namespace KVB
