/*
 * Runs a discriminant analysis from checked input to finished model node, leaving the fit and the
 * node type to the derived class.
 */
#include "nodes/models/NodeCommandModelPlsDaBase.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelDiscriminant.h"

namespace KVB {
namespace Interfaces {

int NodeCommandModelPlsDaBase::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    // The order matters: the short circuit keeps x from being dereferenced here unless prepare has
    // accepted it.
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    PLSDA::PlsDaResult result;
    const Result status = fit(*x->getMat(), y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // A fit can report ResultOk and still be refused here, before any node is created.
    if (!result.pls.representable)
        return refuseOutOfRange();
    return keepNewModel(std::unique_ptr<NodeModelPlsDaBase>(newModel()),
                        [&](NodeModelPlsDaBase& m) { m.setPlsDaModel(result, *x, title, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
