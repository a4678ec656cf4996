#pragma once

#include <armadillo>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/LatentFactors.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace VarSel {

// The model a selection method builds: PLS or PCR on X and Y preprocessed by
// the given centring and scaling (fitted on the rows the model sees). The
// O-PLS flavours of UVE and MC-UVE take the PLS coefficients with the same
// number of components: for one y, O-PLS with one predictive and A - 1
// orthogonal components predicts exactly as PLS with A components (Trygg &
// Wold 2002), so the coefficients are the same.
enum class ModelKind { PLS, PCR };

struct ModelSpec
{
    ModelKind kind = ModelKind::PLS;
    int algorithm = 1;   // PLS1::PLS_Algorithm or PCR1::PCR_Algorithm
    int components = 2;
    CDataPretreat::CenterMethod center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    int threads = 1;
    const KVB_OrvaneDLL_Control_Data* control = nullptr;

    bool cancelled() const { return control && control->isCancelled(); }
};

// The preprocessed data and factors of one fit.
struct ModelFit
{
    arma::mat Xp, Yp;
    LatentFactors f;
};

// Fits the model on X (n x p) and Y (n x m). ResultError with message when
// the data or the component count do not allow it.
Result fitModel(const arma::mat& X, const arma::mat& Y, const ModelSpec& spec, ModelFit& out, QString& message);

// The same fit on X and Y themselves: they are centred and scaled in place
// and hold the preprocessed data afterwards. Spares the copies when many
// models are fitted one after another on reused buffers.
Result fitModelInPlace(arma::mat& X, arma::mat& Y, const ModelSpec& spec, LatentFactors& f, QString& message);

// out = the rows `rows` of X (out must already be rows.n_elem x X.n_cols,
// so a buffer of that size is reused without allocating).
void gatherRows(const arma::mat& X, const arma::uvec& rows, arma::mat& out);

// Regression coefficients in the preprocessed space with a components
// (1..A): B = R_a Q_a' (p x m).
arma::mat coefficients(const LatentFactors& f, int a);

// Appends k columns of uniform noise in [0, scale * max |X|) drawn from a
// generator seeded with seed (Centner et al. 1996): the amplitude is
// relative to the data, so that a change of units changes nothing.
arma::mat withNoise(const arma::mat& X, arma::uword k, double scale, unsigned long long seed);

// Reliability c = mean / standard deviation (n - 1) of each column of the
// coefficient samples (one row per fit); 0 where both are 0.
arma::rowvec reliability(const arma::mat& samples);

} // namespace VarSel
} // namespace KVB
