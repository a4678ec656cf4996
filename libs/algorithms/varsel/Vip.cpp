#include "algorithms/varsel/Vip.h"

#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSel {

arma::mat vip(const LatentFactors& f)
{
    const arma::uword A = f.W.n_cols, p = f.W.n_rows;
    arma::mat out(A, p, arma::fill::zeros);
    if (A == 0 || p == 0)
        return out;
    // ssy_a = t_a't_a q_a'q_a, taken as (|t_a| |q_a|)^2 relative to the
    // largest, and w_a normalised by its own norm, so that no square leaves
    // the range of a double whatever the magnitude of the data.
    arma::rowvec ssy = ModelStats::columnNorms(f.T).t() % ModelStats::columnNorms(f.Q).t();
    const double top = ssy.max();
    if (!(top > 0.0) || !std::isfinite(top))
        return out;
    ssy = arma::square(ssy / top);
    const arma::vec wNorm = ModelStats::columnNorms(f.W);
    arma::rowvec acc(p, arma::fill::zeros);
    double ssTotal = 0;
    for (arma::uword a = 0; a < A; ++a) {
        if (wNorm(a) > 0)
            acc += ssy(a) * arma::square(f.W.col(a).t() / wNorm(a));
        ssTotal += ssy(a);
        if (ssTotal > 0)
            out.row(a) = arma::sqrt(double(p) * acc / ssTotal);
    }
    return out;
}

} // namespace VarSel
} // namespace KVB
