/*
 * Refuses unusable input and forwards distance requests for the clustering methods. The two checks
 * stop at their first problem, return ResultError and write a translated text to message. When
 * they pass, message stays untouched, so one string can serve both in turn.
 */
#include "algorithms/classify/ClusteringCommon.h"

#include <QCoreApplication>

#include <cmath>

namespace KVB {

bool cluCancelled(const KVB_OrvaneDLL_Control_Data* control)
{
    // Without control data there is nothing to poll, so the run counts as not cancelled.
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
    // Columns form the outer loop, so the entry named is the first in column order: a NaN at row
    // 5, column 1 is reported before one at row 1, column 2.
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
                         const Gfun::DistanceMetric& metric, const ComputeContext& ctx, arma::mat& D)
{
    return Gfun::crossDistances(Q, R, type, P, metric, D, ctx);
}

} // namespace KVB
