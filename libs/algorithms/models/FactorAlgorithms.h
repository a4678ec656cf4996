#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/LatentFactors.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace Factors {

// The factor algorithms work on matrices that are already centred, scaled
// and weighted (samples in rows); they fit exactly nComponents components or
// fail. A component whose score vector vanishes against the data (the data
// hold fewer independent directions than asked for) fails the fit with
// ResultError and a message naming how many components could be made.
// None of them throws. Given a control record, each waits while it is paused
// and returns ResultCancelled once it is cancelled, checked before every
// component and between the blocks and pieces of every pass over the data.

// PLS regression of Yp (n x m) on Xp (n x p), one or several responses.
//
// PLS_NIPALS: Wold, Ruhe, Wold & Dunn (1984), SIAM J. Sci. Stat. Comput. 5,
//   735; Geladi & Kowalski (1986), Anal. Chim. Acta 185, 1. The weight w_a is
//   the NIPALS fixed point on the deflated cross-product S_a = X_a'Y_a (one
//   step for one response, iterated for several). The deflation
//   X_a = Xp - T P' is carried through the scores instead of being written
//   out: t = Xp w - T (P'w), p = (Xp't - P (T't)) / t't, so each component
//   reads Xp twice.
// PLS_SIMPLS: de Jong (1993), Chemom. Intell. Lab. Syst. 18, 251. Scores are
//   reported with ||r_a|| = 1 (not ||t_a|| = 1), loadings p = Xp't / t't.
//   Each new score vector is re-orthogonalised against the earlier ones (the
//   same combination taken from r, so t = Xp r holds), which keeps SIMPLS in
//   step with NIPALS at many components where rounding would drift.
// PLS_Kernel: the cross-product (kernel) forms. With at least as many
//   samples as variables, Dayal & MacGregor (1997), J. Chemometrics 11, 73
//   (improved kernel algorithm 1) on C = Xp'Xp and Xp'Yp: after the O(n p^2)
//   cross-product the loop costs O(p^2) per component. With more variables
//   than samples, the wide kernel of Rannar, Lindgren, Geladi & Wold (1994),
//   J. Chemometrics 8, 111, on K = Xp Xp' (O(n^2 p), then O(n^2) per
//   component); the weights and loadings come from Xp at the end. Both
//   work on a squared form of the data, so their rounding error grows with
//   the square of its condition number (as R's kernelpls): on spectra far
//   into the noise (20 autoscaled components of tecator) they agree with
//   NIPALS to about 1e-7 where NIPALS and SIMPLS agree to 1e-11; at usual
//   component counts to 1e-10 and better.
//
// All three give the same predictions for one response; for several
// responses NIPALS and the kernel algorithm agree, SIMPLS differs slightly
// (it maximises a different criterion from the second component on).
// Sign convention: each weight vector is turned so that the largest element
// (in magnitude) of S_a'w_a is positive.
Result fitPls(const arma::mat& Xp, const arma::mat& Yp, int nComponents, PLS1::PLS_Algorithm algorithm,
              LatentFactors& out, QString& message, const KVB_OrvaneDLL_Control_Data* control = nullptr);

// The kernel algorithm on cross-products the caller already holds:
// XtX = Xp'Xp (p x p) and XtY = Xp'Yp (p x m) of the preprocessed data. When
// Xp and Yp are given (not empty) the scores T, tt and U are completed from
// them; otherwise only P, W, R, Q and tt (= r'XtX r) are set. Used by the
// cross-validation, whose parts take their cross-products from those of the
// whole set. The scores' product over Xp is shared among `threads` threads
// when the BLAS runs on one (ProductPieces).
Result fitPlsKernel(const arma::mat& XtX, const arma::mat& XtY, const arma::mat& Xp, const arma::mat& Yp,
                    int nComponents, LatentFactors& out, QString& message,
                    const KVB_OrvaneDLL_Control_Data* control = nullptr, int threads = 1);

// Principal components of Xp. PCA_SVD: thin singular value decomposition,
// T = U S, P = V; when few components of a larger matrix are asked for,
// only the largest triplets (TruncatedSvd.h), to the same accuracy.
// PCA_NIPALS: power iterations with explicit deflation (Wold, Esbensen &
// Geladi (1987), Chemom. Intell. Lab. Syst. 2, 37) until the score vector
// changes by less than 1e-13 relative, started where that applies from the
// largest triplets of what is left, so that a component whose singular
// value lies close to the next one (which the iteration approaches at the
// rate of their ratio) needs a step or two instead of thousands; a triplet
// that already meets a decomposition's accuracy (TruncatedSvd.h, step 3)
// is the iteration's fixed point and is taken as it is. Sign convention:
// the largest element (in magnitude) of each loading vector is positive.
// W and R are set equal to P, Q and U are left empty.
Result fitPca(const arma::mat& Xp, int nComponents, PCA::PCA_Algorithm algorithm, LatentFactors& out,
              QString& message, const KVB_OrvaneDLL_Control_Data* control = nullptr);
// The same on a matrix the caller no longer needs: NIPALS deflates it in
// place instead of a copy (Xp's values are undefined afterwards).
Result fitPca(arma::mat&& Xp, int nComponents, PCA::PCA_Algorithm algorithm, LatentFactors& out, QString& message,
              const KVB_OrvaneDLL_Control_Data* control = nullptr);

// Principal component regression: the components of fitPca, then
// q_a = Yp't_a / t_a't_a (scores are orthogonal).
Result fitPcr(const arma::mat& Xp, const arma::mat& Yp, int nComponents, PCR1::PCR_Algorithm algorithm,
              LatentFactors& out, QString& message, const KVB_OrvaneDLL_Control_Data* control = nullptr);

// Y scores u_a = Y_a q_a / q_a'q_a of the scores T (n x A) and Y loadings
// Q (m x A), Y_a being Yp deflated by the components before a; a component
// whose y loading is zero gets zero y scores (the least-squares solution of
// Y_a = u q' of least norm).
arma::mat yScores(const arma::mat& Yp, const arma::mat& T, const arma::mat& Q);

} // namespace Factors
} // namespace KVB
