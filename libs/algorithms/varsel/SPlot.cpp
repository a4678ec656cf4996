#include "algorithms/varsel/SPlot.h"

#include "algorithms/models/Opls.h"

namespace KVB {
namespace VarSel {

Result sPlot(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, arma::mat& loadings,
             arma::mat& correlations, QString& message)
{
    OPLS::OplsResult r;
    LatentModelParameters p = params;
    p.cvIndex.reset();
    const Result s = OPLS::fitOpls(X, arma::mat(y), p, r);
    if (s != ResultOk) {
        message = r.message;
        return s;
    }
    loadings = r.sPlotCovariance.t();
    correlations = r.sPlotCorrelation.t();
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
