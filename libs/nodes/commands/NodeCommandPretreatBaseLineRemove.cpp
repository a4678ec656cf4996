/*
 * Builds the baseline removal group node: an empty name becomes the translated "Baseline Removal",
 * also when the parent-only constructor is used, since it delegates with an empty name.
 */
#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatBaseLineRemove::NodeCommandPretreatBaseLineRemove(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Baseline Removal") : name, parent)
{
}

NodeCommandPretreatBaseLineRemove::NodeCommandPretreatBaseLineRemove(NodeBase* parent)
    : NodeCommandPretreatBaseLineRemove(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
