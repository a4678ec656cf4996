/*
 * Builds the weighted-loadings command node. Both ways of constructing it end in the same default
 * for an empty name, translated at that moment.
 */
#include "nodes/varsel/NodeCommandVarSelWeightedW.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelWeightedW::NodeCommandVarSelWeightedW(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Weighted Loadings") : name, parent)
{
}

NodeCommandVarSelWeightedW::NodeCommandVarSelWeightedW(NodeBase* parent)
    : NodeCommandVarSelWeightedW(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
