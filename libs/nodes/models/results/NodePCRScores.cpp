/*
 * Passes name and parent to NodeModelScoresBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRScores.h"

namespace KVB {
namespace Interfaces {

NodePCRScores::NodePCRScores(const QString& name, NodeBase* parent)
    : NodeModelScoresBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
