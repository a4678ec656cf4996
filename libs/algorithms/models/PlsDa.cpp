/*
 * Builds discriminant models by coding the class column as y, fitting a PLS model to it and
 * turning the fitted, cross-validated or predicted y back into classes. Both public fits share one
 * routine and differ only in the coding, which is recorded in the result so that prediction
 * decodes the same way. The decoding step also produces a score per class, and the class
 * statistics made from both supply the error rates that choose the number of components.
 */
#include "algorithms/models/PlsDa.h"

#include <QCoreApplication>

#include <new>

#include "algorithms/ResultText.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace PLSDA {

void classify(const arma::mat& yhat, const arma::vec& classes, bool dummyCoded, arma::mat& predicted,
              std::vector<arma::mat>& scores)
{
    const arma::uword C = classes.n_elem, m = dummyCoded ? C : 1, n = yhat.n_rows;
    // Each component count owns m neighbouring columns. With 3 dummy-coded classes, 6 columns give
    // A = 2, and a = 1 reads columns 3 to 5. An empty class list gives m = 0 and no components
    // instead of a division by zero.
    const arma::uword A = m ? yhat.n_cols / m : 0;
    predicted.set_size(n, A);
    scores.assign(A, arma::mat());
    for (arma::uword a = 0; a < A; ++a) {
        if (dummyCoded) {
            const arma::mat block = yhat.cols(a * m, a * m + m - 1);
            for (arma::uword i = 0; i < n; ++i)
                predicted(i, a) = classes[block.row(i).index_max()];   // first maximum: smaller class
            scores[a] = block;
        } else {
            const arma::vec v = yhat.col(a);
            predicted.col(a) = ClassStats::nearestClass(v, classes);
            // The negated distance makes a larger score mean a closer class, as with the dummy
            // columns. A predicted 1.2 with classes 1 and 2 scores -0.2 and -0.8.
            arma::mat s(n, C);
            for (arma::uword c = 0; c < C; ++c)
                s.col(c) = -arma::abs(v - classes[c]);
            scores[a] = s;
        }
    }
}

namespace {

Result fitDa(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, bool dummy,
             PlsDaResult& result)
{
    result = PlsDaResult();
    result.dummyCoded = dummy;
    try {
        if (y.n_elem != X.n_rows) {
            result.message = QCoreApplication::translate("KVB::PLSDA", "The class column has %1 values for %2 samples.")
                                 .arg(y.n_elem)
                                 .arg(X.n_rows);
            return result.status = ResultError;
        }
        arma::vec classes;
        // The helper writes its reason straight into result.message, so only the status is left to
        // set.
        if (ClassStats::classesOf(y, classes, result.message) != ResultOk)
            return result.status = ResultError;
        // The dummy columns below are found by exact comparison, which needs y without its
        // rounding error.
        const arma::vec yr = arma::round(y);
        arma::mat coded;
        if (dummy) {
            // For y = 1, 2, 2, 1 the columns are 1, 0, 0, 1 and 0, 1, 1, 0, so each row holds a
            // single 1.
            coded.zeros(y.n_elem, classes.n_elem);
            for (arma::uword c = 0; c < classes.n_elem; ++c)
                coded.col(c) = arma::conv_to<arma::vec>::from(yr == classes[c]);
        } else {
            coded = yr;
        }
        LatentModelParameters p = params;
        p.kind = LatentModelKind::PLS;
        LatentModelResult pls;
        const Result r = Models::fitLatentModel(X, coded, p, pls);
        if (r != ResultOk) {
            result.message = pls.message;
            return result.status = r;
        }
        arma::mat predicted;
        std::vector<arma::mat> scores;
        // predicted and scores are overwritten by the second call below, so the calibration
        // summary has to be taken before it.
        classify(pls.yFit, classes, dummy, predicted, scores);
        result.calibration = ClassStats::summarise(yr, classes, predicted, scores);
        // These are rates, not counts, which is why no model counts as 1.0. Errors 0.3, 0.1, 0.2
        // become 1.0, 0.3, 0.1, 0.2, and the minimum at position 2 means two components.
        arma::vec crit = result.calibration.errors;
        if (pls.crossValidated) {
            classify(pls.yCV, classes, dummy, predicted, scores);
            result.validation = ClassStats::summarise(yr, classes, predicted, scores);
            crit = result.validation.errors;
        }
        // Position 0 stands for no model: every sample wrong.
        result.suggestedComponents = ModelStats::firstLocalMinimum(arma::join_cols(arma::vec{1.0}, crit));
        result.classes = classes;
        // The moves come last because the steps above still read pls; neither local may be used
        // afterwards.
        result.yCoded = std::move(coded);
        result.pls = std::move(pls);
        result.message.clear();
        return result.status = ResultOk;
    } catch (const std::bad_alloc&) {
        // The reset also puts dummyCoded back to false, so a failed record no longer tells which
        // form was asked for.
        result = PlsDaResult();
        result.message = QCoreApplication::translate("KVB::PLSDA", "Not enough memory for the computation.");
        return result.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        result = PlsDaResult();
        result.message = computationFailedMessage(e);
        return result.status = ResultError;
    }
}

} // namespace

// The class values themselves are the response here, so their order and spacing influence the fit:
// classes 1, 2 and 10 do not act like 1, 2 and 3.
Result fitPlsDa(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, PlsDaResult& result)
{
    return fitDa(X, y, params, false, result);
}

// Class values act only as labels here, and their spacing has no effect on the fit.
Result fitPls2Da(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, PlsDaResult& result)
{
    return fitDa(X, y, params, true, result);
}

Result predictPlsDa(const PlsDaResult& model, const arma::mat& Xnew, arma::mat& classes, arma::mat& yPredicted,
                    QString& message)
{
    // A record that was never fitted also stops here, because its status starts as ResultError.
    if (model.status != ResultOk) {
        message = QCoreApplication::translate("KVB::PLSDA", "The model was not built.");
        return ResultError;
    }
    try {
        LatentPrediction pred;
        const Result r = Models::predictLatentModel(model.pls, Xnew, arma::mat(), pred);
        if (r != ResultOk) {
            message = pred.message;
            return r;
        }
        std::vector<arma::mat> scores;
        // The classes are derived before yPredicted is moved out of pred. They are written in
        // place, so the caller may use them only when ResultOk is returned.
        classify(pred.yPredicted, model.classes, model.dummyCoded, classes, scores);
        yPredicted = std::move(pred.yPredicted);
        return ResultOk;
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("KVB::PLSDA", "Not enough memory for the computation.");
        return ResultOutOfMemory;
    } catch (const std::exception& e) {
        message = computationFailedMessage(e);
        return ResultError;
    }
}

} // namespace PLSDA
} // namespace KVB
