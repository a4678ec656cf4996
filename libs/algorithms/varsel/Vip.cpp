#include "algorithms/varsel/Vip.h"

namespace KVB {
namespace VarSel {

arma::mat vip(const LatentFactors& f)
{
    const arma::uword A = f.W.n_cols, p = f.W.n_rows;
    arma::mat out(A, p, arma::fill::zeros);
    arma::rowvec acc(p, arma::fill::zeros);
    double ssTotal = 0;
    for (arma::uword a = 0; a < A; ++a) {
        const double tt = arma::dot(f.T.col(a), f.T.col(a));
        const double ss = arma::accu(arma::square(f.Q.col(a))) * tt;
        const double wn = arma::norm(f.W.col(a));
        if (wn > 0)
            acc += ss * arma::square(f.W.col(a).t() / wn);
        ssTotal += ss;
        if (ssTotal > 0)
            out.row(a) = arma::sqrt(double(p) * acc / ssTotal);
    }
    return out;
}

} // namespace VarSel
} // namespace KVB
