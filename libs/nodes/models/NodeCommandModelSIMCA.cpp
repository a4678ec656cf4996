/*
 * Runs the SIMCA command: it checks the matrix and the class column, builds latent model
 * parameters, adapts them to PCA and stores the fit in a new node. Unlike the PLS commands it
 * overrides run itself instead of supplying only a model node.
 */
#include "nodes/models/NodeCommandModelSIMCA.h"

#include <memory>

#include "algorithms/classify/Simca.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelSIMCA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSIMCA::table()
{
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelSIMCA", PCA::PCA_NIPALS, PCA::PCA_NIPALS);
    return t;
}

NodeCommandModelSIMCA::NodeCommandModelSIMCA(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("SIMCA"), parent)
{
    declareModelParms(table());
}

bool NodeCommandModelSIMCA::setParm(PCA::PCA_Algorithm algorithm, int maxPC, const arma::rowvec& xWeights,
                                    CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // Cross-validation settings are not arguments, so the current ones are read back and
    // resubmitted; Y weights are passed as an empty row.
    return setModelParms(algorithm, getCVType(), getCVYOrder(), getFold(), maxPC, getStartIndex(), getCVIndex(),
                         xWeights, {}, center, scale);
}

int NodeCommandModelSIMCA::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    LatentModelParameters params;
    if (!prepare(x, yNames, true, y, title, error) || !latentParameters(x->getMat()->n_rows, y, control, params, error))
        return fail(ResultError, error);
    // This must follow latentParameters, which fills params; set earlier, the kind could be
    // overwritten.
    params.kind = LatentModelKind::PCA;
    // Empties the segment vector, so fitSimca receives no cross-validation segments from the
    // command.
    params.cvIndex.reset();
    SIMCA::SimcaResult result;
    const Result status = SIMCA::fitSimca(*x->getMat(), y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // The class column y is handed to the node along with the result, and the unique_ptr owns the
    // node until keepNewModel takes it.
    return keepNewModel(std::make_unique<NodeModelSIMCA>(),
                        [&](NodeModelSIMCA& m) { m.setSimcaModel(result, *x, y, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
