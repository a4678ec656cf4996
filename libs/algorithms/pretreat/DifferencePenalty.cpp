#include "algorithms/pretreat/DifferencePenalty.h"

namespace KVB {

arma::mat differencePenaltyBand(int n, int order, double lambda)
{
    arma::vec c(arma::uword(order) + 1);
    // c_k = (-1)^(order-k) C(order, k)
    double binom = 1.0;
    for (int k = 0; k <= order; ++k) {
        c[arma::uword(k)] = ((order - k) % 2 ? -1.0 : 1.0) * binom;
        binom = binom * (order - k) / (k + 1);
    }
    arma::mat band(arma::uword(order) + 1, arma::uword(n), arma::fill::zeros);
    // (D^T D)(r+a, r+b) += c_a c_b for every difference row r; store the
    // lower triangle: band(a - b, r + a) for a >= b.
    for (int r = 0; r + order < n; ++r)
        for (int a = 0; a <= order; ++a)
            for (int b = 0; b <= a; ++b)
                band(arma::uword(a - b), arma::uword(r + a)) += c[arma::uword(a)] * c[arma::uword(b)];
    band *= lambda;
    return band;
}

} // namespace KVB
