/*
 * Passes name and parent to NodeModelScoresBase, which does all the setup.
 */
#include "nodes/models/results/NodePCAScores.h"

namespace KVB {
namespace Interfaces {

NodePCAScores::NodePCAScores(const QString& name, NodeBase* parent)
    : NodeModelScoresBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
