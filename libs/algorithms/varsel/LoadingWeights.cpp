#include "algorithms/varsel/LoadingWeights.h"

#include <QCoreApplication>

#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSel {

Result loadingWeights(const arma::mat& X, const arma::mat& Y, bool weighted, arma::rowvec& out, QString& message)
{
    if (X.n_rows < 2 || Y.n_rows != X.n_rows || Y.n_cols < 1) {
        message = QCoreApplication::translate("KVB::VarSel", "The loading weights need at least two samples and a y.");
        return ResultError;
    }
    // Of X / sx and Y / sy (powers of two near their largest magnitudes), so
    // that the cross-products stay within range; the direction of w does not
    // change with them, the weighted figures are scaled back by sx.
    arma::mat Xs = X, Ys = Y;
    const double sx = ModelStats::normalise(Xs);
    ModelStats::normalise(Ys);
    const arma::mat Xc = Xs.each_row() - arma::mean(Xs, 0);
    const arma::mat Yc = Ys.each_row() - arma::mean(Ys, 0);
    const arma::mat S = Xc.t() * Yc;
    arma::vec w;
    if (S.n_cols == 1) {
        w = S.col(0);
    } else {
        arma::mat U, V;
        arma::vec s;
        if (!arma::svd_econ(U, s, V, S)) {
            message = QCoreApplication::translate("KVB::VarSel", "The loading weights could not be computed.");
            return ResultError;
        }
        w = U.col(0);
    }
    const double wn = arma::norm(w);
    if (!(wn > 0)) {
        message = QCoreApplication::translate("KVB::VarSel",
                                              "X and y do not covary; the loading weights are undefined.");
        return ResultError;
    }
    out = arma::abs(w / wn).t();
    if (weighted) {
        out %= arma::stddev(Xs, 0, 0);
        arma::mat back = out;
        if (!ModelStats::scaleBack(back, sx, 1)) {
            message = ModelStats::magnitudeMessage();
            return ResultError;
        }
        out = back;
    }
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
