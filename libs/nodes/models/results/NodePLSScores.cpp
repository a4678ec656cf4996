/*
 * Passes name and parent to NodeModelScoresBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSScores.h"

namespace KVB {
namespace Interfaces {

NodePLSScores::NodePLSScores(const QString& name, NodeBase* parent)
    : NodeModelScoresBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
