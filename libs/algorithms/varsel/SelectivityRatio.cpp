#include "algorithms/varsel/SelectivityRatio.h"

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/varsel/VarSelModel.h"

namespace KVB {
namespace VarSel {

arma::mat selectivityRatio(const arma::mat& XpIn, const LatentFactors& f)
{
    // The ratios do not change with a common factor of Xp: they are taken
    // of Xp / s (s a power of two near its largest magnitude), whose
    // squares stay within the range of a double.
    arma::mat Xp = XpIn;
    ModelStats::normalise(Xp);
    const arma::uword A = f.R.n_cols, p = Xp.n_cols;
    arma::mat out(A, p, arma::fill::zeros);
    for (arma::uword a = 1; a <= A; ++a) {
        const arma::vec b = coefficients(f, int(a)).col(0);
        const double bn = ModelStats::columnNorms(b)(0);
        if (!(bn > 0))
            continue;
        const arma::vec t = Xp * (b / bn);
        const double tt = arma::dot(t, t);
        if (!(tt > 0))
            continue;
        const arma::rowvec pt = (Xp.t() * t).t() / tt;
        const arma::rowvec explained = tt * arma::square(pt);
        const arma::rowvec residual = arma::sum(arma::square(Xp - t * pt), 0);
        for (arma::uword j = 0; j < p; ++j)
            out(a - 1, j) = residual(j) > 0 ? explained(j) / residual(j) : (explained(j) > 0 ? HUGE_VAL : 0.0);
    }
    return out;
}

} // namespace VarSel
} // namespace KVB
