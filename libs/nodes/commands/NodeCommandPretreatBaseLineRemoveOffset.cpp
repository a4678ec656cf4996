/*
 * Runs the offset removal, which has no parameters here: the result is computed into a separate
 * matrix and then written back.
 */
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveOffset.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatBaseLineRemoveOffset::NodeCommandPretreatBaseLineRemoveOffset(const QString& name, NodeBase* parent)
    : NodeCommandPretreatBaseLineRemove(name.isEmpty() ? tr("Offset Removal") : name, parent)
{
}

NodeCommandPretreatBaseLineRemoveOffset::NodeCommandPretreatBaseLineRemoveOffset(NodeBase* parent)
    : NodeCommandPretreatBaseLineRemoveOffset(QString(), parent)
{
}

Result NodeCommandPretreatBaseLineRemoveOffset::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    const Result r = CDataPretreat::BaseLine_Offset(*matrix->getMat(), out, ctx);
    // On failure the partly filled result is dropped and the node's data are not overwritten; only
    // a complete result reaches writeSameShape.
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
