#include "algorithms/varsel/SPlot.h"

#include <cmath>

#include "algorithms/models/ModelStatistics.h"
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
    // The covariance is in squared units of the data: refused where a
    // double cannot hold it (a correlation without its covariance).
    for (arma::uword i = 0; i < r.sPlotCovariance.n_elem; ++i)
        if (std::isfinite(r.sPlotCorrelation[i]) && r.sPlotCorrelation[i] != 0.0
            && !std::isnormal(r.sPlotCovariance[i])) {
            message = ModelStats::magnitudeMessage();
            return ResultError;
        }
    loadings = r.sPlotCovariance.t();
    correlations = r.sPlotCorrelation.t();
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
