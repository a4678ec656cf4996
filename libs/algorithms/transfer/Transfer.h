#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace Transfer {

// Calibration transfer between two instruments. The master instrument's
// model is kept; spectra measured on the slave are mapped onto the master's
// response before the model sees them. Master and slave hold the same
// transfer samples in the same row order (n x p each).
//
// Every spectral method gives a linear map: x_master ≈ x_slave · F + b,
// F p x p, b 1 x p.
struct SpectralMap
{
    Result status = ResultError;
    QString message;
    arma::mat F;
    arma::rowvec b;

    arma::mat apply(const arma::mat& slave) const;
};

struct PdsParameters
{
    int window = 5;            // columns of the slave window, centred on each master column
    int components = 7;        // at most this many components per local model
    double tolerance = 1e-4;   // components whose singular value is below tolerance · the largest are dropped
    bool backgroundCorrection = true;   // local models with an intercept
};

// Piecewise direct standardisation (Wang, Veltkamp and Kowalski, Anal.
// Chem. 63 (1991) 2750; with the additive background correction of Wang,
// Lysaght and Kowalski, Anal. Chem. 64 (1992) 562). Each master column j
// is regressed on the slave columns j - w .. j + w (w = window / 2, cut at
// the ends) by a local principal component regression. The local models
// describe the difference master_j - slave_j, so that a truncated model
// leaves the spectrum as it was rather than shrinking it to zero, and equal
// instruments give F = I exactly. With background correction the windows
// and the column are centred on the transfer samples and b carries the
// offsets; without it the model goes through the origin.
SpectralMap pds(const arma::mat& master, const arma::mat& slave, const PdsParameters& p);

// Canonical correlation transfer: master and slave are compressed to their
// principal components (k = the smaller numerical rank of the two, at most
// n - 1), the canonical correlation analysis (Hotelling 1936) of the two
// score sets pairs directions u_i = T_s a_i and v_i = T_m c_i with
// correlations rho_i, and a slave spectrum is mapped by predicting the
// master canonical variates, v = rho_i u_i, and reconstructing the master
// scores and spectrum from them (compare Fan, Liang et al., Appl.
// Spectrosc. 2008, on CCA for calibration transfer).
SpectralMap cca(const arma::mat& master, const arma::mat& slave);

// Slope/bias correction of predictions (Bouveresse, Massart et al.,
// Chemom. Intell. Lab. Syst. 32 (1996) 201): per response, the slave
// predictions are regressed on the reference values by least squares,
// predicted = offset + slope · reference, and corrected as
// (predicted - offset) / slope.
struct SlopeBias
{
    Result status = ResultError;
    QString message;
    arma::rowvec slope, offset;

    arma::mat apply(const arma::mat& predicted) const;
};

SlopeBias slopeBias(const arma::mat& predicted, const arma::mat& reference);

} // namespace Transfer
} // namespace KVB
