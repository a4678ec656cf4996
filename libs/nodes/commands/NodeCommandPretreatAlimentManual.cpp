/*
 * Gives the manual alignment method its node and default name, and answers run with a failure.
 */
#include "nodes/commands/NodeCommandPretreatAlimentManual.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatAlimentManual::NodeCommandPretreatAlimentManual(const QString& name, NodeBase* parent)
    : NodeCommandPretreatAliment(name.isEmpty() ? tr("Manual Alignment") : name, parent)
{
}

NodeCommandPretreatAlimentManual::NodeCommandPretreatAlimentManual(NodeBase* parent)
    : NodeCommandPretreatAlimentManual(QString(), parent)
{
}

// The matrix is neither read nor written, so a caller that gets here keeps its data and receives
// the failed Result with the message.
Result NodeCommandPretreatAlimentManual::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(matrix);
    Q_UNUSED(yNames);
    return ctx.fail(tr("this method is a manual operation and runs only from its own dialog."));
}


} // namespace Interfaces
} // namespace KVB
