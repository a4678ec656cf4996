/*
 * Classifies samples by their distance to class centres in the score space of a PCA. A fit first
 * checks the class values, runs the PCA, builds one class model per number of components from its
 * scores and classifies the same samples with them. With a division it repeats the PCA and the
 * class models for each segment and classifies the held-out rows, and the error counts then choose
 * the number of components. Prediction reuses the stored PCA and class models through the same
 * classification step.
 */
#include "algorithms/models/PcaMd.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <new>

#include "algorithms/ResultText.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/LatentPrediction.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace PCAMD {

const char* const kDiagnosticNames[4] = {"Correct Rate Calibration (%)", "Correct Rate Validation (%)",
                                         "Misclassified Calibration", "Misclassified Validation"};

namespace {

// The tolerance is relative above 1 and absolute below it: 2.0000000005 is off by 5e-10 and
// passes, 2.001 does not. The finite test comes first because a comparison with NaN is false and
// would let it through.
bool integerClasses(const arma::vec& y)
{
    for (double v : y)
        if (!std::isfinite(v) || std::abs(v - std::round(v)) > 1e-9 * std::max(1.0, std::abs(v)))
            return false;
    return true;
}

// Class models for a = 1..A from the scores T of the samples with classes y.
// The covariance is formed of the deviations divided by k, a power of two
// near the scores' magnitude, so that its squares stay in range; its
// inverse is scaled back by 1 / k^2. `representable` is cleared when that
// inverse lies beyond the range of a double.
std::vector<PcaMdClassModel> classModels(const arma::mat& T, const arma::vec& y, const arma::vec& classes,
                                         bool& representable)
{
    representable = true;
    const double k = ModelStats::powerOfTwoScale(T);
    const arma::uword A = T.n_cols, C = classes.n_elem, n = T.n_rows;
    std::vector<PcaMdClassModel> out(A);
    arma::mat centres(C, A, arma::fill::zeros);
    arma::mat within(n, A);
    for (arma::uword c = 0; c < C; ++c) {
        // The classes are whole numbers and y lies within rounding error of one of them, so a
        // half-unit window picks the samples of exactly one class.
        const arma::uvec idx = arma::find(arma::abs(y - classes[c]) < 0.5);
        if (idx.is_empty())
            continue;
        const arma::mat Tc = T.rows(idx);
        centres.row(c) = arma::mean(Tc, 0);
        // Centres and deviations are formed once for all A columns. A model with fewer components
        // takes the leading columns, since the mean of a score column does not depend on the
        // others.
        within.rows(idx) = Tc.each_row() - centres.row(c);
    }
    // One degree of freedom is lost per class centre: 10 samples in 3 classes leave 7. Both counts
    // are unsigned, so they are compared before subtracting, and the fallback of 1 also avoids a
    // division by zero.
    const double dof = n > C ? double(n - C) : 1.0;
    for (arma::uword a = 1; a <= A; ++a) {
        // With k = 8 the deviations shrink by 8 and S by 64, so its inverse comes out 64 times too
        // large; the power -2 below takes that factor out again.
        const arma::mat W = within.cols(0, a - 1) / k;
        const arma::mat S = (W.t() * W) / dof;
        PcaMdClassModel& m = out[a - 1];
        m.centres = centres.cols(0, a - 1);
        // A pseudo-inverse keeps a direction without within-class spread
        // from blowing up the distance.
        m.covInverse = arma::pinv(S);
        // The call stands before the flag in the condition so that each inverse is scaled back
        // even after an earlier one has failed. Once cleared, the flag stays cleared.
        representable = ModelStats::scaleBack(m.covInverse, k, -2) && representable;
    }
    return out;
}

// Class of each row of scores T for a = 1..A.
arma::mat classify(const arma::mat& T, const std::vector<PcaMdClassModel>& models, const arma::vec& classes)
{
    const arma::uword A = models.size(), n = T.n_rows, C = classes.n_elem;
    arma::mat out(n, A);
    for (arma::uword a = 1; a <= A; ++a) {
        const PcaMdClassModel& m = models[a - 1];
        const arma::mat Ta = T.cols(0, a - 1);
        arma::mat d(n, C);
        for (arma::uword c = 0; c < C; ++c) {
            // Multiplying D by the inverse and then elementwise by D gives each row's quadratic
            // form without building an n x n matrix. With one component, centres 1 and 4 and an
            // inverse of 2, a score of 2 has distances 2 and 8 and goes to the first class.
            const arma::mat D = Ta.each_row() - m.centres.row(c);
            d.col(c) = arma::sum((D * m.covInverse) % D, 1);
        }
        // index_min returns the first of equal minima, so the tie rule depends on classes being in
        // ascending order.
        for (arma::uword i = 0; i < n; ++i)
            out(i, a - 1) = classes[d.row(i).index_min()];
    }
    return out;
}

// Counts the wrong samples in each column. Predictions are exact class values while y may carry a
// rounding error, so a difference counts only above one half.
arma::rowvec misclassified(const arma::mat& predicted, const arma::vec& y)
{
    arma::rowvec out(predicted.n_cols);
    for (arma::uword a = 0; a < predicted.n_cols; ++a)
        out[a] = double(arma::accu(arma::abs(predicted.col(a) - y) > 0.5));
    return out;
}

} // namespace

Result fitPcaMd(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, PcaMdResult& result)
{
    result = PcaMdResult();
    try {
        if (y.n_elem != X.n_rows || X.n_rows == 0) {
            result.pca.message = QCoreApplication::translate("KVB::PCAMD", "PCA-MD needs one class value per sample.");
            return result.pca.status = ResultError;
        }
        // This must precede the rounding and the search for unique values, which rely on finite
        // input.
        if (!integerClasses(y)) {
            result.pca.message = QCoreApplication::translate(
                "KVB::PCAMD", "PCA-MD needs integer class values (no NaN or fractions).");
            return result.pca.status = ResultError;
        }
        // Rounding merges values such as 2 and 2.0000000001, which would otherwise become two
        // classes.
        const arma::vec classes = arma::unique(arma::round(y));
        if (classes.n_elem < 2) {
            result.pca.message = QCoreApplication::translate("KVB::PCAMD", "PCA-MD needs at least two classes.");
            return result.pca.status = ResultError;
        }
        // The kind is set on a copy, so whatever the caller had chosen there has no effect. The
        // copy keeps the division, so the PCA fit receives it too.
        LatentModelParameters p = params;
        p.kind = LatentModelKind::PCA;
        const Result fit = Models::fitLatentModel(X, arma::mat(), p, result.pca);
        if (fit != ResultOk)
            return fit;
        result.classes = classes;
        // T refers into result.pca and must not be read once result has been replaced, as the
        // failure paths below do.
        const arma::mat& T = result.pca.factors.T;
        const arma::uword A = T.n_cols, n = X.n_rows;
        bool representable = true;
        result.perComponents = classModels(T, y, classes, representable);
        if (!representable) {
            result = PcaMdResult();
            result.pca.message = ModelStats::magnitudeMessage();
            return result.pca.status = ResultError;
        }
        result.classFit = classify(T, result.perComponents, classes);

        // Cross-validation: every segment classified by a model fitted
        // without it.
        if (!params.cvIndex.is_empty()) {
            result.classCV.set_size(n, A);
            // The segment fits run without a division: the index vector has one entry per sample
            // of X and would not match the reduced rows.
            LatentModelParameters q = p;
            q.cvIndex.reset();
            const arma::uvec segments = arma::unique(arma::conv_to<arma::uvec>::from(params.cvIndex));
            for (arma::uword s : segments) {
                // Cancelling is noticed between segments, not within a fit. The calibration
                // results remain in the record, but rows of classCV for segments not yet reached
                // hold no classes, so the status must be checked before reading them.
                if (params.control && params.control->cancel.load())
                    return result.pca.status = ResultCancelled;
                // For an index of 1, 1, 2, 2, 1 and s = 2, rows 2 and 3 are held out and rows 0, 1
                // and 4 are fitted. Labels need not be consecutive.
                const arma::uvec out = arma::find(params.cvIndex == s);
                const arma::uvec in = arma::find(params.cvIndex != s);
                LatentModelResult part;
                const Result r = Models::fitLatentModel(X.rows(in), arma::mat(), q, part);
                if (r != ResultOk) {
                    result.pca.status = r;
                    result.pca.message = part.message;
                    return r;
                }
                LatentPrediction pred;
                const Result pr = Models::predictLatentModel(part, X.rows(out), arma::mat(), pred);
                if (pr != ResultOk) {
                    result.pca.status = pr;
                    result.pca.message = pred.message;
                    return pr;
                }
                const arma::vec yIn = y.elem(in);
                // The full class list is passed, not the classes found in yIn, so that row c of
                // the centres means the same class in every segment.
                const std::vector<PcaMdClassModel> models = classModels(part.factors.T, yIn, classes, representable);
                if (!representable) {
                    result = PcaMdResult();
                    result.pca.message = ModelStats::magnitudeMessage();
                    return result.pca.status = ResultError;
                }
                // Each segment model has to give the same number of components as the full fit,
                // because its classes fill rows of width A.
                result.classCV.rows(out) = classify(pred.scores, models, classes);
            }
        }

        result.diagnostics.set_size(A, 4);
        const arma::rowvec wrongFit = misclassified(result.classFit, y);
        // With 40 samples and 3 wrong, the rate is 92.5 %.
        result.diagnostics.col(0) = 100.0 * (1.0 - wrongFit.t() / double(n));
        result.diagnostics.col(2) = wrongFit.t();
        // The calibration counts decide only when there are no cross-validated ones. Counts 12, 5,
        // 7 for 40 samples become 40, 12, 5, 7 below, where the position of a value is its number
        // of components, so 5 stands for two.
        arma::vec crit = wrongFit.t();
        if (!result.classCV.is_empty()) {
            const arma::rowvec wrongCV = misclassified(result.classCV, y);
            result.diagnostics.col(1) = 100.0 * (1.0 - wrongCV.t() / double(n));
            result.diagnostics.col(3) = wrongCV.t();
            crit = wrongCV.t();
        } else {
            // NaN marks the validation columns as not computed, since a zero would read as a real
            // rate or count.
            result.diagnostics.col(1).fill(arma::datum::nan);
            result.diagnostics.col(3).fill(arma::datum::nan);
        }
        // Position 0 stands for no model: every sample wrong.
        result.suggestedComponents = ModelStats::firstLocalMinimum(arma::join_cols(arma::vec{double(n)}, crit));
        // The PCA record gets the same number, so its suggestion follows the misclassification
        // too.
        result.pca.suggestedComponents = result.suggestedComponents;
        return ResultOk;
    } catch (const std::bad_alloc&) {
        result = PcaMdResult();
        result.pca.message = QCoreApplication::translate("KVB::PCAMD", "Out of memory.");
        return result.pca.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        // std::bad_alloc derives from std::exception, so its handler has to stay ahead of this
        // one.
        result = PcaMdResult();
        result.pca.message = computationFailedMessage(e);
        return result.pca.status = ResultError;
    }
}

// The output classes are assigned only after both steps succeed, and message is written only on
// failure.
Result predictPcaMd(const PcaMdResult& model, const arma::mat& Xnew, arma::mat& classes, QString& message)
{
    try {
        LatentPrediction pred;
        const Result r = Models::predictLatentModel(model.pca, Xnew, arma::mat(), pred);
        if (r != ResultOk) {
            message = pred.message;
            return r;
        }
        classes = classify(pred.scores, model.perComponents, model.classes);
        return ResultOk;
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("KVB::PCAMD", "Out of memory.");
        return ResultOutOfMemory;
    } catch (const std::exception& e) {
        message = computationFailedMessage(e);
        return ResultError;
    }
}

} // namespace PCAMD
} // namespace KVB
