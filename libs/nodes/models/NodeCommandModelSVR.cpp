#include "nodes/models/NodeCommandModelSVR.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVR::table()
{
    using F = ParmsOf<Parms>;
    static const ParmTable t =
        plannedTable("NodeCommandModelSVR", 0, 0,
                     svmFields<Parms>(3, 3, 4) + QVector<ParmField>{F::field<&Parms::p>("P", 0, 1e10, 0.1)});
    return t;
}

NodeCommandModelSVR::NodeCommandModelSVR(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("SVR"), parent, table())
{
}

NodeCommandModelSVR* NodeCommandModelSVR::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVR(parent);
}

} // namespace Interfaces
} // namespace KVB
