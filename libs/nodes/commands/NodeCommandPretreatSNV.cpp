/*
 * Applies the standard normal variate to a matrix and writes the result back in the same shape. It
 * has no parameters and stores no fitted state, and the Y names are ignored; a failed computation
 * returns before anything is written.
 */
#include "nodes/commands/NodeCommandPretreatSNV.h"

#include "nodes/matrix/NodeMatrix.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSNV::NodeCommandPretreatSNV(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("SNV") : name, parent)
{
}

NodeCommandPretreatSNV::NodeCommandPretreatSNV(NodeBase* parent)
    : NodeCommandPretreatSNV(QString(), parent)
{
}

Result NodeCommandPretreatSNV::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    const Result r = CDataPretreat::SNV(*matrix->getMat(), out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
