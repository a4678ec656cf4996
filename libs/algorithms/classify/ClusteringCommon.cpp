#include "algorithms/classify/ClusteringCommon.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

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
        // Of Q / s and R / s (s a common power of two near their size, exact)
        // where the squares could leave the range of a double, scaled back.
        double s = std::max(ModelStats::powerOfTwoScale(Q), ModelStats::powerOfTwoScale(R));
        if (s <= 0x1p400 && s >= 0x1p-400)
            s = 1.0;
        arma::mat Qcopy, Rcopy;
        if (s != 1.0) {
            Qcopy = Q / s;
            Rcopy = R / s;
        }
        const arma::mat& Qs = s != 1.0 ? Qcopy : Q;
        const arma::mat& Rs = s != 1.0 ? Rcopy : R;
        const arma::vec q2 = arma::sum(arma::square(Qs), 1);
        const arma::rowvec r2 = arma::sum(arma::square(Rs), 1).t();
        D = -2.0 * Qs * Rs.t();
        D.each_col() += q2;
        D.each_row() += r2;
        D.transform([](double v) { return v < 0 ? 0.0 : v; });
        if (type == Gfun::Euclidean)
            D = arma::sqrt(D);
        if (!ModelStats::scaleBack(D, s, Gfun::distanceDegree(type)))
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
