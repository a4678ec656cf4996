/*
 * Builds the stepwise regression node and registers two levels.
 */
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelStepMLR::NodeCommandVarSelStepMLR(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Stepwise MLR") : name, parent)
{
    // In stepwise selection an entry level below the removal level, here 0.05 against 0.1, keeps a
    // variable from cycling in and out.
    defineParm(QStringLiteral("AlphaIn"), 0.05, 1e-10, 1, false);
    defineParm(QStringLiteral("AlphaOut"), 0.1, 1e-10, 1, false);
}

NodeCommandVarSelStepMLR::NodeCommandVarSelStepMLR(NodeBase* parent)
    : NodeCommandVarSelStepMLR(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
