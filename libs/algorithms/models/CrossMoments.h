#pragma once

#include <armadillo>

#include <functional>
#include <vector>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"
#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/LatentModelParameters.h"

namespace KVB {
namespace Models {

// Cross-validation of the kernel PLS from cross-products. The data are
// shifted once by their column means c0 (X~ = X - 1 c0', likewise Y~), which
// leaves every centred cross-product unchanged and keeps the sums below
// small. Then, for the n_t training rows of a part,
//   G_t = X~'X~ - X~_F'X~_F,  s_t = 1'X~ - 1'X~_F   (F: the held-out rows)
// and, centring the training rows by c = c0 + d,
//   (X_t - 1 c')'(X_t - 1 c') = G_t - s_t d' - d s_t' + n_t d d'.
// For the training mean d = s_t / n_t and this is G_t - s_t s_t' / n_t (a
// rank-one correction); without centring d = -c0. The standard deviations
// (n_t - 1) of the training rows are the square roots of the diagonal of the
// mean-centred form over n_t - 1, and scaling by the factors f gives
// Xp'Xp = diag(f) (...) diag(f). The cross-products with Y and of Y follow
// the same algebra. Nothing is approximated: each part's cross-products are
// those of its own centred and scaled rows, up to rounding.
//
// CrossMoments holds those sums for a whole set and its parts: build() makes
// them in one pass over the data, preprocessed() turns the sums of one
// part's training rows into their centred and scaled cross-products.
class CrossMoments
{
public:
    struct Sums
    {
        arma::mat G, GXY, GYY;   // X~'X~, X~'Y~, Y~'Y~
        arma::rowvec sx, sy;     // 1'X~, 1'Y~
        double n = 0;
    };

    // The rows a model is fitted on: those of all rows minus a part's
    // (GX = X~_F'X~_F etc., null for none).
    struct Training
    {
        const arma::mat *GX = nullptr, *GXY = nullptr, *GYY = nullptr;
        arma::rowvec sx, sy;   // 1'X~ and 1'Y~ of the rows described
        double n = 0;
    };

    arma::mat Xs, Ys;          // X~, Y~ (only when the parts' sums are not kept)
    arma::rowvec cx0, cy0;     // c0 of X and Y
    Sums all;
    std::vector<Sums> parts;   // each part's own sums (X~_F'X~_F, ...), when kept
    arma::mat foldMaxX, foldMaxY;   // largest |x| of each column per part (parts x p)
    std::vector<arma::uvec> segments;

    // Whether a model's cross-validation can take this path: the kernel PLS
    // with mean or no centring and standard-deviation, Pareto or no
    // scaling, at least as many rows as variables, and data whose
    // cross-products can neither overflow nor underflow. Also false once
    // the run of params.control is cancelled (the data are read a block at
    // a time).
    static bool applies(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params,
                        const std::vector<arma::uvec>& segments);

    // The sums of X and Y and of each part (segments), on up to `threads`
    // threads. False once cancelled (the sums are then incomplete).
    bool build(const arma::mat& X, const arma::mat& Y, const std::vector<arma::uvec>& segments,
               const KVB_OrvaneDLL_Control_Data* control, int threads);

    // Centre and scale fitted from the sums of the training rows s (the
    // first training row and each column's largest |value| as
    // CenterScaler::fitFromMoments takes them), then their preprocessed
    // cross-products Xp'Xp, Xp'Yp and Yp'Yp. ResultCancelled once the run
    // of params.control is cancelled (the products are then unfinished).
    Result preprocessed(const Training& s, const arma::rowvec& firstX, const arma::rowvec& firstY,
                        const arma::rowvec& maxX, const arma::rowvec& maxY, const LatentModelParameters& params,
                        CDataPretreat::CenterScaler& xs, CDataPretreat::CenterScaler& ys, arma::mat& XtX,
                        arma::mat& XtY, arma::mat& YtY) const;

    // One pass over the p x q cross-products:
    //   M(i,j) = fa_i fb_j (G(i,j) - GF(i,j) - (sa_i db_j + da_i sb_j) + n (da_i db_j))
    // (GF may be null). With G and GF symmetric and a = b the result is exactly
    // symmetric: every term is formed alike for (i,j) and (j,i). carryOn,
    // when given, is asked between blocks of columns; once it says stop the
    // result is unfinished.
    static arma::mat assemble(const arma::mat& G, const arma::mat* GF, const arma::rowvec& sa,
                              const arma::rowvec& sb, const arma::rowvec& da, const arma::rowvec& db, double n,
                              const arma::rowvec& fa, const arma::rowvec& fb,
                              const std::function<bool()>& carryOn = {});

    // A'A summed over blocks of rows of about 1e9 multiply-adds each, each
    // block's product made a block of columns at a time
    // (ProductPieces::crossProduct), the cancel flag checked between blocks
    // and pieces: one product of a tall matrix would keep a cancelled run
    // busy for seconds, one block a busy machine's core for half a second.
    // False once cancelled.
    static bool gram(const arma::mat& A, const KVB_OrvaneDLL_Control_Data* control, arma::mat& G);
};

} // namespace Models
} // namespace KVB
