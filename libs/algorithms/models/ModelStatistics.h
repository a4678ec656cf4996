#pragma once

#include <armadillo>

#include <functional>

#include <QString>

#include "algorithms/Result.h"

namespace KVB {
namespace ModelStats {

// Sample and model statistics shared by the latent-variable models.
// Hotelling T² and its limits: Hotelling (1931), Ann. Math. Stat. 2, 360;
// Jackson (1991), A User's Guide to Principal Components (F form for new
// samples); Tracy, Young & Mason (1992), J. Quality Technology 24, 88 (beta
// form for the calibration samples themselves). DModX: Eriksson, Johansson,
// Kettaneh-Wold & Wold (2006), Multi- and Megavariate Data Analysis.

// Significance levels of the Hotelling T² limits and ellipses, in the row
// order of every limit matrix: 0.1 %, 0.5 %, 1 %, 5 %, 10 %, 25 %.
constexpr int kSignificanceCount = 6;
extern const double kSignificance[kSignificanceCount];

// Column names of a prediction-diagnostics matrix, in column order.
constexpr int kDiagnosticCount = 12;
extern const char* const kDiagnosticNames[kDiagnosticCount];
enum DiagnosticColumn {
    DiagRMSEC = 0, DiagRMSECV, DiagR2C, DiagR2CV, DiagBiasC, DiagBiasCV,
    DiagSEC, DiagSECV, DiagSlopeC, DiagSlopeCV, DiagOffsetC, DiagOffsetCV
};

// Values of any magnitude a double holds: every sum of squares below is
// taken of values divided by a power of two near their largest magnitude
// (exact, as a norm does), so it neither overflows nor underflows; results
// in the data's units are scaled back, results in squared units may still
// exceed the range of a double (they are then infinite, as the true value
// is not representable).

// A power of two near the largest finite magnitude in M (1 for none or 0).
double powerOfTwoScale(const arma::mat& M);
// The same from that largest finite magnitude itself.
double powerOfTwoScaleOf(double largest);

// The same, but 1 when that power lies within [2^-400, 2^400], where the
// sums of squares of any realistic matrix are in range unscaled (saves a
// scaled copy).
double rangeScale(const arma::mat& M);

// A pass over a large matrix is taken a block of whole columns at a time
// (about kBlockValues values, a few ms of one core's work) where a run
// looks at its cancel flag between the blocks.
constexpr double kBlockValues = 1 << 20;
arma::uword columnsPerBlock(arma::uword rows);

// The largest finite magnitude in M (0 for none), carryOn asked before
// every block of columns; false once it stopped the pass (largest is then
// left as it was).
bool largestMagnitude(const arma::mat& M, const std::function<bool()>& carryOn, double& largest);

// rangeScale(M) in the same blocks.
bool rangeScale(const arma::mat& M, const std::function<bool()>& carryOn, double& scale);

// The one refusal text for a result that a double cannot hold at the
// magnitude of the data (translated in the running language).
QString magnitudeMessage();

// Divides M in place by s = powerOfTwoScale(M) (exact) and returns s.
double normalise(arma::mat& M);

// Multiplies M in place by s^power (power may be negative). False when a
// non-zero finite entry leaves the normal range of a double (it overflows,
// or underflows to zero or a subnormal): the true value is not
// representable, and the caller refuses with magnitudeMessage().
bool scaleBack(arma::mat& M, double s, int power);

// Whether the squares of M's entries and their sum are held by a double:
// the sum of squares is finite, and the square of every non-zero entry is
// a normal double (no square underflows). Results in squared units formed
// from M (residual sums, variances) are then representable.
bool squaresInRange(const arma::mat& M);

// Euclidean norm of each column of M, computed without overflow or underflow.
arma::vec columnNorms(const arma::mat& M);

// Hotelling T² of the score rows T (n x A) for 1..A components:
//   T2(i, a-1) = sum_{k<=a} (T(i,k) / s_k)^2,  s_k = scoreSd(k)
// where scoreSd holds the calibration score standard deviations
// sqrt(t_k't_k / (n-1)) (taken as |t_k| / sqrt(n-1), which never overflows).
arma::mat hotellingT2(const arma::mat& T, const arma::vec& scoreSd);

// Leverage of the score rows T for 1..A components:
//   h(i, a-1) = 1/n + sum_{k<=a} (T(i,k) / |t_k|)^2
// with tNorm the calibration |t_k| and n the calibration sample count; the
// 1/n term (the leverage of the centre) is left out when the model is not
// centred. Over the calibration samples sum_i h(i, a-1) = a + 1.
arma::mat leverage(const arma::mat& T, const arma::vec& tNorm, arma::uword nCalibration, bool centred);

// Hotelling T² limit for a components, n calibration samples and
// significance alpha (Boost.Math quantiles):
//   fForm true:  a (n-1) / (n-a) * F_{1-alpha}(a, n-a)
//   fForm false: (n-1)^2 / n * Beta_{1-alpha}(a/2, (n-a-1)/2)
// NaN where the distribution does not exist (n - a < 1, resp. n - a - 1 < 1).
double t2Limit(int a, int n, double alpha, bool fForm);

// kSignificanceCount x A matrix of limits for 1..A components.
arma::mat t2Limits(int A, int n, bool fForm);

// Semi-axes of the T² confidence ellipse of a scores plot:
//   E(level, k) = s_k * sqrt(t2Limit(2, n, alpha_level)),  s_k = scoreSd(k)
arma::mat t2Ellipse(const arma::vec& scoreSd, int n, bool fForm);

// Sums of squares of the residuals E_a = Xp - T_a P_a' for a = 0..A, in
// units of scale^2: the sums are those of E_a / scale, formed as
// Xp / scale - (T / tScale)(P tScale / scale)' (scale and tScale powers of
// two near the size of Xp and of T, so that nothing overflows; 1 and 1 give
// the plain sums):
//   sampleSS   (n x (A+1)):  Q_i(a) = sum_j E_a(i,j)^2 (column 0: the
//                             preprocessed row sums of squares)
//   variableSS ((A+1) x p):  sum_i E_a(i,j)^2
// Computed from Xp P, Xp'T, P'P and T'T (two passes over Xp, and one for
// the sums of squares of its rows and columns, in blocks of rows on up to
// `threads` threads; the same sums on any number of them) instead of
// forming the residuals; the rounding error is of the order of
// 1e-16 * sum x_ij^2 per sum, and sums are clamped at 0. `carryOn`, when
// given, is asked between those passes, between the blocks of rows of the
// first and between the pieces of the products (ProductPieces, the same
// values on one BLAS thread; the pieces shared among `threads` threads
// when the BLAS runs on one): false from it stops the work, and the call
// returns false with the sums unfinished.
bool xResidualSS(const arma::mat& Xp, const arma::mat& T, const arma::mat& P, arma::mat& sampleSS,
                 arma::mat& variableSS, double scale = 1.0, double tScale = 1.0, int threads = 1,
                 const std::function<bool()>& carryOn = {});

// Element-wise k-fold PRESS of held-out rows for a = 0..A (principal
// components only, P orthonormal): each element x_ij is predicted from the
// other variables of its row, which for a least-squares fit on P gives the
// residual e_ij / (1 - h_j(a)), h_j(a) = sum_{k<=a} P(j,k)^2 (Bro, Kjeldahl,
// Smilde & Kiers (2008), Anal. Bioanal. Chem. 390, 1241; Camacho & Ferrer
// (2012), J. Chemometrics 26, 361). In units of scale^2 (see xResidualSS).
arma::vec ekfPress(const arma::mat& Xp, const arma::mat& T, const arma::mat& P, double scale = 1.0);

// One row per component count (A rows), kDiagnosticCount columns, for one
// response: reference y (n), calibration fits yFit (n x A) and, when not
// empty, cross-validated predictions yCV (n x A); CV columns are NaN without
// them. With e = prediction - y:
//   RMSE  = sqrt(sum e^2 / n)
//   R2    = 1 - sum e^2 / sum (y - mean y)^2      (R2CV is Q²)
//   Bias  = mean e
//   SE    = sqrt(sum (e - Bias)^2 / (n - 1))       (SECV is the SEP of the CV)
//   Slope, Offset: least-squares line prediction = Offset + Slope * y
// The sums are taken on y and the predictions divided by a common power of
// two, so every entry is exact for data of any magnitude.
arma::mat predictionDiagnostics(const arma::vec& y, const arma::mat& yFit, const arma::mat& yCV);

// The same figures for samples the model has not seen (a validation set):
// one row per component count, kValidationCount columns named by
// kValidationNames (RMSEP, R2P, Bias P, SEP, Slope P, Offset P), y the
// reference and yPred (n x A) the predictions.
constexpr int kValidationCount = 6;
extern const char* const kValidationNames[kValidationCount];
enum ValidationColumn { ValRMSEP = 0, ValR2P, ValBiasP, ValSEP, ValSlopeP, ValOffsetP };
arma::mat validationDiagnostics(const arma::vec& y, const arma::mat& yPred);

// The first local minimum of crit(0..A) (crit(a) for a components): the
// smallest a in 1..A-1 with crit(a) <= crit(a-1) and crit(a) < crit(a+1).
// Returns a (1-based component count) or -1 when there is none.
int firstLocalMinimum(const arma::vec& crit);

// The suggested component count of crit(0..A): its first local minimum, or,
// when the criterion falls all the way to A components, the count of its
// lowest value (at least 1); -1 when no count improves on crit(0).
int suggestedComponentCount(const arma::vec& crit);

// 100 * (1 - ss / ss0) with 0 where ss0 is 0; element-wise.
arma::mat explainedPercent(const arma::mat& ss, const arma::mat& ss0);

// Distance to the model in X (DModX; Eriksson et al., see above) from the
// residual sums of squares Q (n x K), column k belonging to a model of
// a = firstComponents + k components:
//   DModX(i, k) = sqrt(Q(i, k) / (p - a))                     (new samples)
//   DModX(i, k) = sqrt(Q(i, k) / (p - a)) * sqrt(n / (n - a - c))
// with correction set, for the n calibration samples themselves (c = 1 for a
// centred model, else 0). NaN where a degree of freedom is not positive.
arma::mat dmodx(const arma::mat& Q, arma::uword p, arma::uword n, int c, bool correction,
                arma::uword firstComponents = 0);

// Residual standard deviation of calibration fits, per column of the
// residuals E (n x (A m), column m (a - 1) + j for response j with a
// components): sqrt(sum e^2 / (n - a - c)); NaN without a degree of freedom.
arma::rowvec residualSd(const arma::mat& E, arma::uword m, int c);

// Studentized residuals E / (s sqrt(1 + sign h)): s one entry per column of
// E, h (n x A) the leverage with a components in column a - 1, read for
// column col of E at col / m. sign -1 for the calibration samples (their
// own fit), +1 for samples left out of the fit. NaN where undefined.
arma::mat studentize(const arma::mat& E, const arma::rowvec& s, const arma::mat& h, arma::uword m, double sign);

// Variable leverage of the loading weights W (p x A) of a model's
// components, in order: row a - 1 holds sum_{k<=a} w_jk^2 / w_k'w_k.
arma::mat variableLeverage(const arma::mat& W);

// Selectivity ratio (Rajalahti, Arneberg, Berven, Myhr, Ulvik & Kvalheim
// (2009), Chemom. Intell. Lab. Syst. 95, 35): the target projection of the
// preprocessed Xp (n x p) on each regression vector b (column of B, p x K),
// t = Xp b / |b|, p_tp = Xp't / t't; for variable j the explained variance
// t't p_tp,j^2 over the residual |x_j|^2 - t't p_tp,j^2. xss holds |x_j|^2
// in units of scale^2 (the sums of Xp / scale, see xResidualSS). K x p; 0
// where a figure is not finite, the residual kept above 1e-14 |x_j|^2.
// `carryOn`, when given, is asked between the pieces of the two products
// over Xp (ProductPieces, their pieces shared among `threads` threads when
// the BLAS runs on one); once it answers false the result is empty.
arma::mat selectivityRatio(const arma::mat& Xp, const arma::mat& B, const arma::rowvec& xss, double scale = 1.0,
                           const std::function<bool()>& carryOn = {}, int threads = 1);

} // namespace ModelStats
} // namespace KVB
