/*
 * Gives the manual baseline method its node and default name, and answers run with a failure.
 */
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveManual.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatBaseLineRemoveManual::NodeCommandPretreatBaseLineRemoveManual(const QString& name, NodeBase* parent)
    : NodeCommandPretreatBaseLineRemove(name.isEmpty() ? tr("Manual Baseline Correction") : name, parent)
{
}

NodeCommandPretreatBaseLineRemoveManual::NodeCommandPretreatBaseLineRemoveManual(NodeBase* parent)
    : NodeCommandPretreatBaseLineRemoveManual(QString(), parent)
{
}

// Neither argument is used: the data stay unchanged, and the caller learns from the failed Result
// and its message that nothing was computed.
Result NodeCommandPretreatBaseLineRemoveManual::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(matrix);
    Q_UNUSED(yNames);
    return ctx.fail(tr("this method is a manual operation and runs only from its own dialog."));
}


} // namespace Interfaces
} // namespace KVB
