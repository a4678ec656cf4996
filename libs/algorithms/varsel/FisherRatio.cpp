#include "algorithms/varsel/FisherRatio.h"

#include <QCoreApplication>

#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSel {

Result fisherRatio(const arma::mat& Xin, const arma::vec& y, arma::rowvec& out, QString& message)
{
    const arma::vec classes = arma::unique(y);
    const arma::uword n = Xin.n_rows, K = classes.n_elem;
    if (K < 2 || n <= K || y.n_elem != n) {
        message = QCoreApplication::translate(
            "KVB::VarSel", "The Fisher ratio needs at least two classes and more samples than classes.");
        return ResultError;
    }
    // The ratios do not change with a common factor: taken of X / s (s a
    // power of two near its largest magnitude), whose squares stay in range.
    arma::mat X = Xin;
    ModelStats::normalise(X);
    const arma::rowvec mean = arma::mean(X, 0);
    arma::rowvec between(X.n_cols, arma::fill::zeros), within(X.n_cols, arma::fill::zeros);
    for (double c : classes) {
        const arma::uvec rows = arma::find(y == c);
        const arma::mat Xk = X.rows(rows);
        const arma::rowvec mk = arma::mean(Xk, 0);
        between += double(rows.n_elem) * arma::square(mk - mean);
        within += arma::sum(arma::square(Xk.each_row() - mk), 0);
    }
    between /= double(K - 1);
    within /= double(n - K);
    out.set_size(X.n_cols);
    for (arma::uword j = 0; j < X.n_cols; ++j)
        out(j) = within(j) > 0 ? between(j) / within(j) : (between(j) > 0 ? HUGE_VAL : 0.0);
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
