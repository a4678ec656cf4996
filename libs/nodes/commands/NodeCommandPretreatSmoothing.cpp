/*
 * Builds the common base node of the smoothing methods; it passes the name and parent on and adds
 * no parameters or computation of its own.
 */
#include "nodes/commands/NodeCommandPretreatSmoothing.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothing::NodeCommandPretreatSmoothing(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Smoothing") : name, parent)
{
}

NodeCommandPretreatSmoothing::NodeCommandPretreatSmoothing(NodeBase* parent)
    : NodeCommandPretreatSmoothing(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
