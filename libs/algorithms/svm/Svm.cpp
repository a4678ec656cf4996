/*
 * Trains and applies support vector machines with libsvm, for classification and regression
 * through one shared path. A fit checks its input, centres and scales X, trains a model of the
 * whole set, then trains further models in parallel on the samples outside each cross-validation
 * segment. Training solves a problem scaled by powers of two and brings the model back to the
 * units of its rows, while the exponent of y stays with the model and is applied at prediction.
 * The result keeps both scaler and model, and predictSvm needs the two together because the model
 * takes preprocessed rows.
 */
#include "algorithms/svm/Svm.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "algorithms/ResultText.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/StepProgress.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/svm/SvmChecks.h"
#include "algorithms/svm/SvmProblem.h"

namespace KVB {
namespace SVM {

// The body runs before the members are destroyed, so m_nodes, which the support vectors point
// into, outlives the libsvm model.
SvmModel::~SvmModel()
{
    if (m_model)
        svm_free_and_destroy_model(&m_model);
}

// Zero where no model was trained.
int SvmModel::supportVectorCount() const
{
    return m_model ? svm_get_nr_sv(m_model) : 0;
}

// Training divided y by 2^m_yExponent, so the prediction is multiplied back: with exponent 3, a
// solver output of 0.75 becomes 6. The row must be preprocessed and end with the index -1, and
// m_model must be set, as it is passed on unchecked.
double SvmModel::predict(const svm_node* row) const
{
    return std::ldexp(svm_predict(m_model, row), m_yExponent);
}

// Builds libsvm problems and models from our matrices.
struct SvmAccess
{
    // Sparse rows of X (zeros left out, as libsvm's own format does).
    static void fillRows(const arma::mat& X, std::vector<svm_node>& nodes, std::vector<svm_node*>& rows)
    {
        const arma::uword n = X.n_rows, p = X.n_cols;
        nodes.clear();
        // A row takes at most p values and its terminator, so this bound spares reallocation while
        // the nodes are added.
        nodes.reserve(n * (p + 1));
        // Offsets are kept while the vector grows and turned into pointers once it is complete, so
        // no pointer can be left behind by a reallocation.
        std::vector<size_t> start(n);
        for (arma::uword i = 0; i < n; ++i) {
            start[i] = nodes.size();
            // Indices count from 1: the row (0, 5, 0, 2) becomes (2, 5), (4, 2), (-1, 0). A row of
            // zeros is its terminator alone.
            for (arma::uword j = 0; j < p; ++j)
                if (X(i, j) != 0.0)
                    nodes.push_back(svm_node{int(j + 1), X(i, j)});
            nodes.push_back(svm_node{-1, 0.0});
        }
        rows.resize(n);
        for (arma::uword i = 0; i < n; ++i)
            rows[i] = nodes.data() + start[i];
    }

    // The same format as fillRows for a single row, in a vector the caller must keep alive during
    // the prediction.
    static std::vector<svm_node> row(const arma::rowvec& x)
    {
        std::vector<svm_node> r;
        r.reserve(x.n_elem + 1);
        for (arma::uword j = 0; j < x.n_elem; ++j)
            if (x[j] != 0.0)
                r.push_back(svm_node{int(j + 1), x[j]});
        r.push_back(svm_node{-1, 0.0});
        return r;
    }

    // Trains on the rows of Xp (preprocessed) and y, the problem solved in
    // units of y / 2^yExponent (responseExponent) and of rows that a linear
    // kernel takes in range (kernelExponent); message set on failure.
    // reachedLimit tells whether libsvm stopped at its iteration limit.
    static std::shared_ptr<SvmModel> train(const arma::mat& Xp, const arma::vec& y, const svm_parameter& param,
                                           int yExponent, QString& message, bool& reachedLimit)
    {
        reachedLimit = false;
        // Two exponents travel together: sc.y for the response and sc.x for the rows. The steps
        // below read sc.y, not the yExponent passed in.
        ProblemScale sc{yExponent, kernelExponent(Xp, param.kernel_type)};
        svm_parameter p;
        // The maximum of an empty vector throws in Armadillo, hence the 0.0 for an empty y.
        if (!trainingExponent(param, yExponent, sc.x, Xp.n_rows, y.is_empty() ? 0.0 : arma::abs(y).max(), sc.y)
            || !scaledRecord(param, sc, p) || !polynomialInRange(param, largestSquaredRow(Xp))) {
            message = ModelStats::magnitudeMessage();
            return nullptr;
        }
        auto m = std::make_shared<SvmModel>();
        // The nodes are stored inside the model object because libsvm's support vectors point at
        // them instead of holding copies.
        fillRows(sc.x == 0 ? Xp : arma::mat(Xp * std::ldexp(1.0, -sc.x)), m->m_nodes, m->m_rows);
        // A division by a power of two leaves the digits of a value unchanged unless it falls into
        // the subnormal range.
        m->m_y.assign(y.begin(), y.end());
        for (double& v : m->m_y)
            v = std::ldexp(v, -sc.y);
        // The trained model keeps a copy of the parameter record, pointers included. The class
        // weights are therefore copied into the model object, so that they live as long as it does
        // and not just as long as the caller's record.
        if (p.nr_weight > 0 && p.weight_label && p.weight) {
            m->m_weightLabels.assign(p.weight_label, p.weight_label + p.nr_weight);
            m->m_weights.assign(p.weight, p.weight + p.nr_weight);
            p.weight_label = m->m_weightLabels.data();
            p.weight = m->m_weights.data();
        } else {
            p.nr_weight = 0;
            p.weight_label = nullptr;
            p.weight = nullptr;
        }
        // The problem owns nothing: it points into the vectors of m, which must not be resized
        // from here on.
        svm_problem prob{int(Xp.n_rows), m->m_y.data(), m->m_rows.data()};
        // A null return means that the parameters were accepted.
        if (const char* err = svm_check_parameter(&prob, &p)) {
            message = QCoreApplication::translate("KVB::SVM", "The SVM parameters were refused: %1.")
                          .arg(QString::fromUtf8(err));
            return nullptr;
        }
        // nu-SVR whose coefficients cannot be resolved within y's range
        // would run to libsvm's iteration limit (seconds) for a model worse
        // than a constant.
        if (p.svm_type == NU_SVR) {
            // The rows were scaled by 2^-sc.x, so their squared lengths scale by 2^(-2 sc.x): with
            // sc.x = 3, a squared length of 6400 becomes 100.
            const arma::vec norms = arma::sum(arma::square(Xp), 1) * std::ldexp(1.0, -2 * sc.x);
            // A view of the scaled responses, without a copy.
            const arma::vec ys(m->m_y.data(), m->m_y.size(), false, true);
            if (!nuSvrResolvable(p, kernelScale(p, norms.min(), norms.max()), ys.max() - ys.min())) {
                message = nuSvrUnresolvableMessage(param.C);
                return nullptr;
            }
        }
        {
            // Constructed before the training and queried after it within the same scope, so that
            // it spans the solver's run.
            SolverRuns runs;
            m->m_model = svm_train(&prob, &p);
            reachedLimit = runs.reachedLimit(prob, p);
        }
        if (!m->m_model) {
            message = QCoreApplication::translate("KVB::SVM", "The SVM training failed.");
            return nullptr;
        }
        // A solver that overflowed leaves coefficients libsvm cannot
        // predict with (a classifier would still vote on NaN); one that
        // lost its coefficients to rounding, a regression worse than a
        // constant.
        if (!modelIsFinite(m->m_model)) {
            message = ModelStats::magnitudeMessage();
            return nullptr;
        }
        // The model, prob and p are all still in scaled units here, so this comparison has to come
        // before unscaleRows.
        const ConstantComparison constant = compareWithConstant(m->m_model, prob, p);
        if (constant.worse) {
            message = worseThanConstantMessage(constant, param.C, reachedLimit);
            return nullptr;
        }
        // Changes the model to take rows in the units of Xp, as predictRow passes them. The node
        // values are scaled back below to match; one step without the other would mix two units in
        // the kernel.
        unscaleRows(m->m_model, param, sc);
        m->m_yExponent = sc.y;
        // The support vectors point into the nodes: back in the rows' units.
        if (sc.x != 0)
            for (svm_node& node : m->m_nodes)
                node.value = std::ldexp(node.value, sc.x);
        return m;
    }
};

namespace {

// Where libsvm stopped at its iteration limit: the model of all samples,
// cross-validation segments (from 1, in order); empty where it did not.
QString iterationLimitWarning(bool wholeSet, const std::vector<int>& segments)
{
    // Segments 2 and 5 without the whole set give "cross-validation segments 2, 5"; with it, both
    // phrases are joined by "and".
    QStringList numbers;
    for (const int s : segments)
        numbers << QString::number(s);
    QString where;
    const QString whole = QCoreApplication::translate("KVB::SVM", "the model of all calibration samples");
    // An empty list takes the plural branch, so numbers[0] is not read; the text is then left
    // unused.
    const QString parts = numbers.size() == 1
                              ? QCoreApplication::translate("KVB::SVM", "cross-validation segment %1").arg(numbers[0])
                              : QCoreApplication::translate("KVB::SVM", "cross-validation segments %1")
                                    .arg(numbers.join(QStringLiteral(", ")));
    if (wholeSet && !numbers.isEmpty())
        where = QCoreApplication::translate("KVB::SVM", "%1 and %2").arg(whole, parts);
    else if (wholeSet)
        where = whole;
    else if (!numbers.isEmpty())
        where = parts;
    else
        return QString();
    return QCoreApplication::translate("KVB::SVM",
                                       "libsvm stopped at its iteration limit before its stopping tolerance was met, "
                                       "in %1: such a model is where the solver stopped, not its optimum. A smaller "
                                       "C or a larger tolerance lets it finish.")
        .arg(where);
}

// The row must have gone through the scaler that belongs to this model. The nodes live in r until
// the prediction returns.
double predictRow(const SvmModel& m, const arma::rowvec& x)
{
    const std::vector<svm_node> r = SvmAccess::row(x);
    return m.predict(r.data());
}

// The common body of fitSvc and fitSvr. Each exit sets result.status to the value it returns, and
// a failure or cancel after cross-validation has started clears the partial result first, so that
// no half-filled figures remain.
Result fitImpl(const arma::mat& X, const arma::vec& y, const SvmParameters& params, bool classification,
               SvmResult& result)
{
    result = SvmResult();
    result.classification = classification;
    silenceLibsvm();
    QString msg;
    // The checks stop at the first failure, so msg describes that one.
    if (checkData(X, y, msg) != ResultOk || checkRecord(params.svm, classification, msg) != ResultOk
        || checkSegments(params.cvIndex, X.n_rows, msg) != ResultOk) {
        result.message = msg;
        return result.status = ResultError;
    }
    arma::vec classes;
    arma::vec yy = y;
    if (classification) {
        if (ClassStats::classesOf(y, classes, msg) != ResultOk) {
            result.message = msg;
            return result.status = ResultError;
        }
        // libsvm casts class labels to int, which cuts the fraction: 2.9999999 would land in class
        // 2 instead of 3.
        yy = arma::round(y);
    }
    const arma::uword n = X.n_rows;
    CDataPretreat::CenterScaler xs;
    // Fitted to all samples, for the whole-set model; it is stored in the result for later
    // predictions. The segments fit their own.
    if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk) {
        result.message = msg;
        return result.status = ResultError;
    }
    const arma::mat Xp = xs.apply(X);
    if (kernelOutOfRange(Xp)) {
        result.message = ModelStats::magnitudeMessage();
        return result.status = ResultError;
    }
    // Steps: the model of all samples, then one per cross-validation segment.
    const std::vector<arma::uvec> segments =
        params.cvIndex.is_empty() ? std::vector<arma::uvec>() : Gfun::cvSegments(params.cvIndex);
    StepProgress progress(params.progress, params.progressContext, 1 + int(segments.size()));
    const QString wholeSet = QCoreApplication::translate("KVB::SVM", "Model of all calibration samples");
    progress.step(wholeSet, 0);
    // Taken once from the whole response and passed to the segments' trainings as well.
    const int yExponent = responseExponent(yy, params.svm.svm_type);
    bool wholeSetLimited = false;
    std::shared_ptr<SvmModel> model = SvmAccess::train(Xp, yy, params.svm, yExponent, msg, wholeSetLimited);
    if (!model) {
        result.message = msg;
        return result.status = ResultError;
    }
    result.yFit.set_size(n);
    for (arma::uword i = 0; i < n; ++i)
        result.yFit[i] = predictRow(*model, Xp.row(i));
    progress.step(wholeSet);

    // One char per segment, not vector<bool>: that packs its flags into shared words, and threads
    // setting neighbouring flags would race.
    std::vector<char> segmentLimited(segments.size(), 0);
    if (!segments.empty()) {
        result.yCV.set_size(n);
        std::atomic<bool> cancelled{false};
        std::mutex lock;
        QString failure;
        parallelFor(int(segments.size()), params.threads, 1, [&](int b, int e) {
            for (int s = b; s < e; ++s) {
                // The flag is raised by a cancel or by a failed segment; threads notice it before
                // starting their next segment, and a training already running is finished.
                if (cancelled || pollCancel(params.control)) {
                    cancelled = true;
                    return;
                }
                const arma::uvec& out = segments[size_t(s)];
                // With n = 5 and samples 1 and 3 left out, the mask is 1 0 1 0 1 and the training
                // rows are 0, 2 and 4.
                arma::uvec mask(n, arma::fill::ones);
                mask.elem(out).zeros();
                const arma::uvec in = arma::find(mask);
                CDataPretreat::CenterScaler sx;
                QString m;
                std::shared_ptr<SvmModel> part;
                bool limited = false;
                // The scaler sees the training rows alone, so the left-out samples do not
                // influence the model that predicts them. If the fit fails, part stays null and m
                // holds the reason, just as after a failed training.
                if (sx.fit(X.rows(in), params.center, params.scale, params.xWeights, m) == ResultOk)
                    part = SvmAccess::train(sx.apply(X.rows(in)), yy.elem(in), params.svm, yExponent, m, limited);
                segmentLimited[size_t(s)] = limited ? 1 : 0;
                if (!part) {
                    // Several segments may fail at the same time; the last one to take the lock
                    // leaves its message.
                    std::lock_guard<std::mutex> g(lock);
                    failure =
                        QCoreApplication::translate("KVB::SVM", "Cross-validation segment %1: %2").arg(s + 1).arg(m);
                    cancelled = true;
                    return;
                }
                // The left-out rows are scaled with the centre and factors of the training rows.
                // Row k of Xo is sample out[k], which is where its prediction goes.
                const arma::mat Xo = sx.apply(X.rows(out));
                for (arma::uword k = 0; k < out.n_elem; ++k)
                    result.yCV[out[k]] = predictRow(*part, Xo.row(k));
                progress.step(QCoreApplication::translate("KVB::SVM", "Cross-validation segment %1 of %2")
                                  .arg(s + 1)
                                  .arg(segments.size()));
            }
        });
        // Tested before the cancel, because a failed segment sets that flag too and would
        // otherwise be reported as cancelled.
        if (!failure.isEmpty()) {
            result = SvmResult();
            result.message = failure;
            return result.status = ResultError;
        }
        if (cancelled) {
            result = SvmResult();
            result.message = cancelledMessage();
            return result.status = ResultCancelled;
        }
    }

    if (classification) {
        result.classes = classes;
        result.calibration = ClassStats::summarise(yy, classes, arma::mat(result.yFit), {});
        // The error is a fraction and the accuracy a percentage: 0.05 gives 95.
        result.accuracy = 100.0 * (1.0 - result.calibration.errors[0]);
        if (!result.yCV.is_empty()) {
            result.validation = ClassStats::summarise(yy, classes, arma::mat(result.yCV), {});
            result.accuracyCV = 100.0 * (1.0 - result.validation.errors[0]);
        }
    } else {
        result.yResiduals = y - result.yFit;
        result.rmsec = rootMeanSquare(result.yResiduals);
        if (!result.yCV.is_empty()) {
            result.yCVResiduals = y - result.yCV;
            result.rmsecv = rootMeanSquare(result.yCVResiduals);
        }
        result.diagnostics = ModelStats::predictionDiagnostics(y, arma::mat(result.yFit), arma::mat(result.yCV));
        // Values near the largest double: a prediction, residual or figure
        // beyond it is refused, never reported as infinite. (A diagnostic
        // that is undefined, such as R² of a constant y, stays NaN.)
        if (!result.yFit.is_finite() || !result.yCV.is_finite() || !result.yResiduals.is_finite()
            || !result.yCVResiduals.is_finite() || !std::isfinite(result.rmsec)
            || !(result.yCV.is_empty() || std::isfinite(result.rmsecv))
            || arma::any(arma::vectorise(arma::abs(result.diagnostics)) == arma::datum::inf)) {
            result = SvmResult();
            result.message = ModelStats::magnitudeMessage();
            return result.status = ResultError;
        }
    }
    // The raw pointer stays valid after the move below, since the model object itself is not
    // moved, just its ownership.
    const svm_model* sm = model->model();
    result.supportVectors = model->supportVectorCount();
    result.supportVectorIndices.set_size(arma::uword(result.supportVectors));
    // libsvm numbers samples from 1 and fillRows keeps their order, so index 1 is row 0 of X.
    for (int k = 0; k < result.supportVectors; ++k)
        result.supportVectorIndices[arma::uword(k)] = arma::uword(sm->sv_indices[k] - 1);
    result.xScaler = xs;
    result.model = std::move(model);
    result.wholeSetAtLimit = wholeSetLimited;
    // Segments are reported from 1, in ascending order whatever order the threads finished in.
    for (size_t s = 0; s < segmentLimited.size(); ++s)
        if (segmentLimited[s])
            result.segmentsAtLimit.push_back(int(s + 1));
    result.warning = iterationLimitWarning(result.wholeSetAtLimit, result.segmentsAtLimit);
    return result.status = ResultOk;
}

// Turns exceptions into a status and a message, replacing whatever the body had filled in.
// bad_alloc is caught first because it derives from std::exception, whose handler would report it
// as a plain error.
template <typename Body>
Result guardedFit(SvmResult& result, Body&& body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        result = SvmResult();
        result.message = QCoreApplication::translate("KVB::SVM", "Not enough memory for the computation.");
        return result.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        result = SvmResult();
        result.message = computationFailedMessage(e);
        return result.status = ResultError;
    }
}

} // namespace

// Starting values for a classifier with an RBF kernel. A caller of fitSvr has to choose a
// regression type itself, since the fit passes on the record as given. The degree matters to the
// polynomial kernel, nu to the nu variants, and p to epsilon-SVR.
svm_parameter defaultParameter()
{
    svm_parameter p{};
    p.svm_type = C_SVC;
    p.kernel_type = RBF;
    p.degree = 3;
    p.gamma = 1.0;
    p.coef0 = 0;
    // In megabytes.
    p.cache_size = 100;
    p.eps = 0.001;
    p.C = 1;
    // Without weights, the classes share the same C.
    p.nr_weight = 0;
    p.weight_label = nullptr;
    p.weight = nullptr;
    p.nu = 0.5;
    p.p = 0.1;
    p.shrinking = 1;
    p.probability = 0;
    return p;
}

// Here y holds class labels; the result gets the classes and accuracies instead of residuals.
Result fitSvc(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result)
{
    return guardedFit(result, [&] { return fitImpl(X, y, params, true, result); });
}

// Here y is modelled as given, without rounding.
Result fitSvr(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result)
{
    return guardedFit(result, [&] { return fitImpl(X, y, params, false, result); });
}

// The checks before the try block leave yPredicted as it was; a prediction that is not finite
// empties it. The message is written on failure only.
Result predictSvm(const SvmResult& model, const arma::mat& Xnew, arma::vec& yPredicted, QString& message)
{
    if (model.status != ResultOk || !model.model) {
        message = QCoreApplication::translate("KVB::SVM", "The model was not built.");
        return ResultError;
    }
    // The scaler holds one factor per variable, so its length is the number of columns the model
    // was fitted to.
    if (Xnew.n_cols != model.xScaler.factor().n_elem) {
        message = QCoreApplication::translate("KVB::SVM", "The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols)
                      .arg(model.xScaler.factor().n_elem);
        return ResultDataMismatch;
    }
    if (!Xnew.is_finite()) {
        message = QCoreApplication::translate("KVB::SVM", "The new samples hold NaN or infinite values.");
        return ResultError;
    }
    try {
        // The stored scaler is applied, not refitted: new samples have to be in the units the
        // support vectors are in.
        const arma::mat Xp = model.xScaler.apply(Xnew);
        if (kernelOutOfRange(Xp)) {
            message = ModelStats::magnitudeMessage();
            return ResultError;
        }
        yPredicted.set_size(Xp.n_rows);
        for (arma::uword i = 0; i < Xp.n_rows; ++i)
            yPredicted[i] = predictRow(*model.model, Xp.row(i));
        // Finite input can still give a value beyond the range of a double, for instance when the
        // prediction is multiplied back by its power of two.
        if (!yPredicted.is_finite()) {
            yPredicted.reset();
            message = ModelStats::magnitudeMessage();
            return ResultError;
        }
        return ResultOk;
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("KVB::SVM", "Not enough memory for the computation.");
        return ResultOutOfMemory;
    }
}

} // namespace SVM
} // namespace KVB
