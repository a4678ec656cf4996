#pragma once

#include <armadillo>

namespace KVB {

// The bilinear factors of a latent-variable model (PCA, PCR, PLS) fitted on
// a preprocessed matrix Xp (n samples x p variables) and, for the regression
// models, Yp (n x m). A = number of components.
//
//   T (n x A)  scores, T = Xp R
//   P (p x A)  X loadings, Xp = T P' + E
//   W (p x A)  loading weights (PLS); equal to P for PCA and PCR
//   R (p x A)  weights that give the scores from Xp directly (W* of PLS,
//              R = W (P'W)^-1; equal to P for PCA and PCR)
//   Q (m x A)  Y loadings, Yp ~ T Q'; empty for PCA
//   U (n x A)  Y scores of PLS (u_a = Y_a q_a / q_a'q_a); empty otherwise
//   tt (A)     t_a't_a
//   inRange    false when a factor of data of extreme magnitude, scaled back
//              to the data's units, lies beyond what a double holds: a t't or
//              a y loading out of the normal range, a score that overflowed
//
// Regression coefficients in the preprocessed space with a components:
// B_a = R_a Q_a' (p x m), so that Yp_hat = Xp B_a = T_a Q_a'.
struct LatentFactors
{
    arma::mat T, P, W, R, Q, U;
    arma::vec tt;
    bool inRange = true;

    arma::uword components() const { return T.n_cols; }
};

} // namespace KVB
