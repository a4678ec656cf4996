/*
 * Builds the alignment group node: an empty name becomes the translated "Alignment", and the
 * parent-only constructor passes an empty name on to get it.
 */
#include "nodes/commands/NodeCommandPretreatAliment.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatAliment::NodeCommandPretreatAliment(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Alignment") : name, parent)
{
}

NodeCommandPretreatAliment::NodeCommandPretreatAliment(NodeBase* parent)
    : NodeCommandPretreatAliment(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
