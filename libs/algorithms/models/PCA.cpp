/*
 * Runs the shared latent model fit with the PCA kind and copies the parts a plain PCA caller needs
 * into the smaller record. The record is cleared first, the fit works in a local model, and only a
 * successful fit reaches the copying, so a failed call leaves nothing but a message.
 */
#include "algorithms/models/PCA.h"

#include <QCoreApplication>

#include <new>
#include <stdexcept>

#include "algorithms/models/LatentModel.h"

namespace KVB {
namespace PCA {

Result pca(const arma::mat& X, const arma::rowvec& weights, PCA_Algorithm algorithm, int components,
           PCA_Model_NoCV& result, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale,
           bool statistics)
{
    result = PCA_Model_NoCV();
    LatentModelParameters params;
    params.kind = LatentModelKind::PCA;
    params.algorithm = int(algorithm);
    params.maxComponents = components;
    params.center = center;
    params.scale = scale;
    params.xWeights = weights;
    LatentModelResult model;
    const Result r = Models::fitLatentModel(X, arma::mat(), params, model);
    if (r != ResultOk) {
        result.message = model.message;
        return r;
    }
    try {
        result.scaler = model.xScaler;
        result.scores = model.factors.T;
        result.loadings = model.factors.P;
        result.eigenvalues = model.eigenvalues;
        result.explained = model.xTotalExplained;
        // The fit is not told about this flag; it only decides whether these matrices are copied.
        if (statistics) {
            result.t2 = model.t2;
            result.leverage = model.leverage;
            result.t2Limits = model.t2Limits;
            result.qResiduals = model.xSampleQ;
        }
    } catch (const std::bad_alloc&) {
        // A copy can run out of memory halfway, so the partly filled record is dropped before the
        // message is set.
        result = PCA_Model_NoCV();
        result.message = QCoreApplication::translate("KVB::PCA", "Not enough memory for PCA.");
        return ResultOutOfMemory;
    }
    return ResultOk;
}

} // namespace PCA
} // namespace KVB
