/*
 * Fits one PCA model per class and assigns each sample to the class whose model leaves the
 * smallest scaled residual. fitSimca checks the data, fits a model on each class's rows, keeps the
 * mean residual as that class's scale, and then sends the calibration samples through
 * predictSimca, so calibration and later prediction share one distance calculation. The models,
 * class values and scales are parallel lists matched by position, so prediction needs all three
 * from the same fit. The result is filled only after the last step has succeeded; a failed fit
 * leaves just a status and a message.
 */
#include "algorithms/classify/Simca.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "algorithms/ResultText.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/LatentPrediction.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace SIMCA {

namespace {

// Q of every row of X after projection on model (its last column: all components).
Result simcaResidualQ(const LatentModelResult& model, const arma::mat& X, arma::vec& q, QString& message)
{
    LatentPrediction out;
    const Result r = Models::predictLatentModel(model, X, arma::mat(), out);
    if (r != ResultOk) {
        message = out.message;
        return r;
    }
    q = out.xSampleQ.col(out.xSampleQ.n_cols - 1);
    return ResultOk;
}

// The code is returned as well as stored, so a caller can fail and return in one statement. text
// must not refer to result.message, because the reset empties that string before it is read.
Result simcaFail(SimcaResult& result, const QString& text, Result code = ResultError)
{
    result = SimcaResult();
    result.message = text;
    return result.status = code;
}

} // namespace

Result predictSimca(const std::vector<LatentModelResult>& models, const arma::vec& classes,
                    const arma::vec& residualScale, const arma::mat& Xnew, arma::mat& distances,
                    arma::vec& predicted, QString& message)
{
    const arma::uword C = classes.n_elem;
    // The loop below uses one index for all three lists, so their lengths must agree.
    if (C < 2 || models.size() != C || residualScale.n_elem != C) {
        message = QCoreApplication::translate("KVB::SIMCA", "The SIMCA model holds no class models.");
        return ResultError;
    }
    // If a later class model fails, distances stays partly filled and predicted is not set; use
    // them only after ResultOk.
    distances.set_size(Xnew.n_rows, C);
    for (arma::uword c = 0; c < C; ++c) {
        arma::vec q;
        const Result r = simcaResidualQ(models[c], Xnew, q, message);
        if (r != ResultOk)
            return r;
        // A residual of 8 against a class mean of 2 gives sqrt(4) = 2, and a sample with the
        // class's mean residual gives 1. The scale must be positive, which fitSimca ensures.
        distances.col(c) = arma::sqrt(q / residualScale[c]);
    }
    predicted.set_size(Xnew.n_rows);
    for (arma::uword i = 0; i < Xnew.n_rows; ++i)
        predicted[i] = classes[distances.row(i).index_min()];   // first minimum: the smaller class
    return ResultOk;
}

Result fitSimca(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, SimcaResult& result)
{
    result = SimcaResult();
    try {
        if (X.is_empty() || y.n_elem != X.n_rows)
            return simcaFail(result,
                             QCoreApplication::translate("KVB::SIMCA", "The class column has %1 values for %2 samples.")
                                 .arg(y.n_elem)
                                 .arg(X.n_rows));
        if (!X.is_finite())
            return simcaFail(result,
                             QCoreApplication::translate("KVB::SIMCA", "The data hold NaN or infinite values."));
        arma::vec classes;
        if (ClassStats::classesOf(y, classes, result.message) != ResultOk)
            return result.status = ResultError;
        // Rounding lets the rows of a class be found by exact comparison.
        const arma::vec yr = arma::round(y);
        std::vector<LatentModelResult> models;
        arma::vec scale(classes.n_elem);
        for (arma::uword c = 0; c < classes.n_elem; ++c) {
            const arma::uvec rows = arma::find(yr == classes[c]);
            if (rows.n_elem < 3)
                return simcaFail(result,
                                 QCoreApplication::translate(
                                     "KVB::SIMCA", "Class %1 has %2 samples; a SIMCA class model needs at least 3.")
                                     .arg(classes[c])
                                     .arg(rows.n_elem));
            // A copy, because the settings below differ by class and the caller's parameters must
            // stay as they are.
            LatentModelParameters p = params;
            p.kind = LatentModelKind::PCA;
            p.cvIndex.reset();
            // With 12 components asked for, 10 samples and 5 variables this gives min(12, 8, 5) =
            // 5; the smallest class allowed, 3 samples, gets 1. The outer maximum lifts a request
            // of zero or less to 1.
            p.maxComponents = std::max(1, std::min<int>({params.maxComponents, int(rows.n_elem) - 2, int(X.n_cols)}));
            const arma::mat Xc = X.rows(rows);
            LatentModelResult m;
            const Result r = Models::fitLatentModel(Xc, arma::mat(), p, m);
            // The fit's own code is passed on here instead of the default ResultError, so the
            // caller can still tell the kinds of failure apart.
            if (r != ResultOk)
                return simcaFail(
                    result, QCoreApplication::translate("KVB::SIMCA", "Class %1: %2").arg(classes[c]).arg(m.message),
                    r);
            // The class models are kept with the model: their t't must be held.
            if (!m.representable)
                return simcaFail(result, ModelStats::magnitudeMessage());
            arma::vec q;
            QString message;
            if (simcaResidualQ(m, Xc, q, message) != ResultOk)
                return simcaFail(result, message);
            scale[c] = arma::mean(q);
            // Q is in squared units of the data: beyond the range of a double
            // for data of extreme magnitude, and then no distance is known.
            if (!std::isnormal(scale[c]) && ModelStats::rangeScale(Xc) != 1.0)
                return simcaFail(result, ModelStats::magnitudeMessage());
            // A zero scale would become a divisor in predictSimca. The negated test refuses NaN
            // too, which a plain "<= 0" would let through.
            if (!(scale[c] > 0.0))
                return simcaFail(
                    result,
                    QCoreApplication::translate("KVB::SIMCA",
                                                "Class %1 is fitted exactly by its model; no distance can be scaled.")
                        .arg(classes[c]));
            // Every failure above returns, so no class is skipped and models[c] stays matched to
            // classes[c].
            models.push_back(std::move(m));
        }
        arma::mat distances;
        arma::vec predicted;
        if (predictSimca(models, classes, scale, X, distances, predicted, result.message) != ResultOk)
            return result.status = ResultError;
        result.calibration = ClassStats::summarise(yr, classes, arma::mat(predicted), {});
        result.classes = classes;
        result.models = std::move(models);
        result.residualScale = scale;
        result.distances = distances;
        return result.status = ResultOk;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it must be caught first to keep its own
        // result code.
        return simcaFail(result, QCoreApplication::translate("KVB::SIMCA", "Not enough memory for the computation."),
                         ResultOutOfMemory);
    } catch (const std::exception& e) {
        return simcaFail(result, computationFailedMessage(e));
    }
}

} // namespace SIMCA
} // namespace KVB
