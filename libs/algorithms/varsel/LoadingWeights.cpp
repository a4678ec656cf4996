#include "algorithms/varsel/LoadingWeights.h"

namespace KVB {
namespace VarSel {

Result loadingWeights(const arma::mat& X, const arma::mat& Y, bool weighted, arma::rowvec& out, QString& message)
{
    if (X.n_rows < 2 || Y.n_rows != X.n_rows || Y.n_cols < 1) {
        message = QStringLiteral("The loading weights need at least two samples and a y.");
        return ResultError;
    }
    const arma::mat Xc = X.each_row() - arma::mean(X, 0);
    const arma::mat Yc = Y.each_row() - arma::mean(Y, 0);
    const arma::mat S = Xc.t() * Yc;
    arma::vec w;
    if (S.n_cols == 1) {
        w = S.col(0);
    } else {
        arma::mat U, V;
        arma::vec s;
        if (!arma::svd_econ(U, s, V, S)) {
            message = QStringLiteral("The loading weights could not be computed.");
            return ResultError;
        }
        w = U.col(0);
    }
    const double wn = arma::norm(w);
    if (!(wn > 0)) {
        message = QStringLiteral("X and y do not covary; the loading weights are undefined.");
        return ResultError;
    }
    out = arma::abs(w / wn).t();
    if (weighted)
        out %= arma::stddev(X, 0, 0);
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
