#include "nodes/commands/NodeCommandPretreat.h"

#include <new>

#include "nodes/matrix/NodeMatrix.h"
#include "algorithms/OrvaneDLLSwitches.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreat::NodeCommandPretreat(const QString& name, NodeBase* parent)
    : NodeCommand(name.isEmpty() ? tr("Pretreatment") : name, parent)
{
}

NodeCommandPretreat::NodeCommandPretreat(NodeBase* parent)
    : NodeCommandPretreat(QString(), parent)
{
}

int NodeCommandPretreat::Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool,
                                      const KVB_OrvaneDLL_Control_Data& control)
{
    try {
        if (!matrix)
            return failRun(tr("%1: no data matrix given.").arg(GetName()));
        const arma::mat* X = matrix->getMat();
        if (!X || X->is_empty())
            return failRun(tr("%1: the data matrix \"%2\" holds no values.").arg(GetName(), matrix->GetName()));
        QString message;
        ComputeContext ctx;
        ctx.threads = allowedThreadCount();
        ctx.control = &control;
        ctx.message = &message;
        const Result r = run(matrix, yNames, ctx);
        if (r != ResultOk) {
            if (message.isEmpty())
                message = r == ResultCancelled ? tr("Cancelled.") : tr("Calculation failed.");
            return failRun(tr("%1: %2").arg(GetName(), message), r);
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return failRun(tr("%1: not enough memory for the computation.").arg(GetName()), ResultOutOfMemory);
    } catch (const std::exception& e) {
        return failRun(tr("%1: calculation failed: %2").arg(GetName(), QString::fromUtf8(e.what())));
    } catch (...) {
        return failRun(tr("%1: calculation failed.").arg(GetName()));
    }
}

Result NodeCommandPretreat::run(NodeMatrix*, const QStringList&, const ComputeContext& ctx)
{
    return ctx.fail(tr("this entry is a group of methods, not a method."));
}

Result NodeCommandPretreat::writeSameShape(NodeMatrix* matrix, arma::mat&& values, const ComputeContext& ctx)
{
    const arma::mat* old = matrix->getMat();
    if (!old || old->n_rows != values.n_rows || old->n_cols != values.n_cols)
        return ctx.fail(tr("the result does not have the shape of the data."));
    if (!matrix->setMat(std::move(values)))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
