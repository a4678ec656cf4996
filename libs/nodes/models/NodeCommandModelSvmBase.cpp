/*
 * Carries a support vector command from input checks through training to a stored model node, with
 * the machine and node type chosen by the derived class.
 */
#include "nodes/models/NodeCommandModelSvmBase.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelSVM.h"

namespace KVB {
namespace Interfaces {

int NodeCommandModelSvmBase::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    if (!prepare(x, yNames, true, y, title, error))
        return fail(ResultError, error);
    SVM::SvmParameters p;
    p.svm = getSvmParameter();
    takeRunSettings(p, control);
    // Segments are computed for the row count of x and written straight into p, so this has to
    // precede fit.
    if (!segments(x->getMat()->n_rows, y, p.cvIndex, error))
        return fail(ResultError, error);
    SVM::SvmResult result;
    const Result status = fit(*x->getMat(), y, p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // A warning does not stop the run; the model is still kept.
    if (!result.warning.isEmpty())
        warn(result.warning);
    return keepNewModel(std::unique_ptr<NodeModelSVM>(newModel()), [&](NodeModelSVM& m) {
        m.setSvmModel(result, *x->getMat(), y, p, *x, title, ownBatch());
    });
}

} // namespace Interfaces
} // namespace KVB
