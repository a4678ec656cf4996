#include "algorithms/classify/ClusteringCommon.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/SquaredDistances.h"
#include "algorithms/ResultText.h"

namespace KVB {

bool cluCancelled(const KVB_OrvaneDLL_Control_Data* control)
{
    if (!control)
        return false;
    return control->cancelledAfterPause();
}

Result cluCheckFinite(const arma::mat& X, QString& message)
{
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QCoreApplication::translate("KVB::Clustering", "No data: X has no samples or no variables.");
        return ResultError;
    }
    for (arma::uword j = 0; j < X.n_cols; ++j)
        for (arma::uword i = 0; i < X.n_rows; ++i)
            if (!std::isfinite(X(i, j))) {
                message = QCoreApplication::translate(
                              "KVB::Clustering",
                              "Row %1, column %2 of the data is NaN; only finite values can be processed.")
                              .arg(i + 1)
                              .arg(j + 1);
                return ResultError;
            }
    return ResultOk;
}

Result cluCheckDistance(Gfun::Distance_Type type, int P, QString& message)
{
    if (int(type) < 0 || int(type) > 15) {
        message = QCoreApplication::translate("KVB::Clustering", "Unknown distance code %1.").arg(int(type));
        return ResultError;
    }
    if (type == Gfun::Minkowski && P <= 0) {
        message = QCoreApplication::translate("KVB::Clustering", "The Minkowski distance needs P > 0 (it is %1).")
                      .arg(P);
        return ResultError;
    }
    return ResultOk;
}

Result cluCrossDistances(const arma::mat& Q, const arma::mat& R, Gfun::Distance_Type type, int P,
                         const ComputeContext& ctx, arma::mat& D)
{
    if (type == Gfun::Euclidean || type == Gfun::SquaredEuclidean) {
        // The sums of the squared differences of Q / s and R / s (s a common
        // power of two near their largest magnitude, exact), which neither
        // overflow nor, where the distance is of any size, underflow; a pair
        // closer than that, a new sample equal to a reference among them,
        // is taken from its own differences (exactly 0 for equal rows).
        const double s = std::max(ModelStats::powerOfTwoScale(Q), ModelStats::powerOfTwoScale(R));
        std::atomic<bool> stop{false};
        Gfun::squaredDistanceSums(Q / s, R / s, false, D, ctx, stop);
        if (stop)
            return ctx.fail(cancelledMessage(), ResultCancelled);
        if (!Gfun::distancesFromSquaredSums(Q, R, s, type == Gfun::Euclidean, D))
            return ctx.fail(ModelStats::magnitudeMessage());
        return ResultOk;
    }
    arma::mat all;
    const Result r = Gfun::pdist(arma::join_cols(Q, R), arma::Col<int>(), all, type, P, 0, ctx);
    if (r != ResultOk)
        return r;
    D = all.submat(0, Q.n_rows, Q.n_rows - 1, all.n_cols - 1);
    return ResultOk;
}

} // namespace KVB
