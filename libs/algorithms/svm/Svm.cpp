#include "algorithms/svm/Svm.h"

#include <QCoreApplication>

#include <atomic>
#include <cfloat>
#include <cmath>
#include <mutex>
#include <new>

#include "algorithms/ResultText.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/StepProgress.h"
#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {
namespace SVM {

SvmModel::~SvmModel()
{
    if (m_model)
        svm_free_and_destroy_model(&m_model);
}

int SvmModel::supportVectorCount() const
{
    return m_model ? svm_get_nr_sv(m_model) : 0;
}

double SvmModel::predict(const svm_node* row) const
{
    return std::ldexp(svm_predict(m_model, row), m_yExponent);
}

namespace {

bool isRegressionType(int type)
{
    return type == EPSILON_SVR || type == NU_SVR;
}

// The powers of two a problem is handed to libsvm in: y / 2^y and the
// preprocessed rows / 2^x.
struct ProblemScale
{
    int y = 0;
    int x = 0;
};

// libsvm's solver chooses its working set by the squares of differences of
// its gradients, which for regression are in y's units: for y of about
// 1e160 they overflow, for 1e-160 they vanish, and a training then runs to
// libsvm's iteration limit on a wrong model. The regression problem is
// equivariant under one factor on y, epsilon, C and the stopping tolerance
// (the dual coefficients and the offset take the factor, the support
// vectors stay the same), and libsvm's arithmetic on it is linear: where
// y's largest magnitude lies outside [2^-400, 2^400], the problem is
// solved divided by a power of two near it (exact) and its predictions
// are scaled back by it, which gives those of y itself. The model stays in
// the scaled units: for y near the largest double its coefficients (up to
// C in y's units) would sum beyond it. Classification labels are class
// codes and its gradients pure numbers: it is never scaled.
int responseExponent(const arma::vec& y, int svmType)
{
    return isRegressionType(svmType) ? std::ilogb(ModelStats::rangeScale(y)) : 0;
}

// libsvm caches kernel values in single precision (about 1e-38 to 3e38): a
// linear kernel of rows beyond 2^64 in size (data around 1e20) became
// infinite there, and the model a NaN or one class. The problem is
// equivariant under a factor on the kernel: with the rows divided by 2^x
// the coefficients take 2^2x, and so does C (nu-SVC's tolerance, on
// gradients that are kernel values times coefficients, 2^-2x); the
// decision values stay. Where the largest row value lies outside [2^-32,
// 2^32], linear kernels run on the rows divided by a power of two near it
// (exact). The RBF and sigmoid kernels lie within [-1, 1]; polynomial
// kernel values are checked (polynomialInRange).
int kernelExponent(const arma::mat& Xp, int kernelType)
{
    if (kernelType != LINEAR)
        return 0;
    const double t = ModelStats::powerOfTwoScale(Xp);
    return t > 0x1p32 || t < 0x1p-32 ? std::ilogb(t) : 0;
}

// Whether the polynomial kernel values of rows of squared length at most
// norm2 lie within single precision: (gamma norm2 + |coef0|)^degree bounds
// them, and the largest of them reaches it. Other kernels: true.
bool polynomialInRange(const svm_parameter& p, double norm2)
{
    if (p.kernel_type != POLY)
        return true;
    const double bound = std::pow(p.gamma * norm2 + std::abs(p.coef0), p.degree);
    return bound == 0.0 || (bound >= FLT_MIN && bound <= FLT_MAX);
}

double largestSquaredRow(const arma::mat& Xp)
{
    return Xp.is_empty() ? 0.0 : arma::max(arma::sum(arma::square(Xp), 1));
}

// The record of the problem scaled by sc: C times 2^(2x - y), epsilon
// 2^-y, the stopping tolerance in the units of the gradients (2^-y for
// regression, 2^-2x for nu-SVC). False when one of them leaves the normal
// range of a double (the scaled problem is then not the same problem).
bool scaledRecord(const svm_parameter& p, ProblemScale sc, svm_parameter& out)
{
    out = p;
    if (sc.x == 0 && sc.y == 0)
        return true;
    const auto scaled = [](double v, int e, double& o) {
        o = std::ldexp(v, e);
        return v == 0.0 || std::isnormal(o);
    };
    const int gradients = p.svm_type == NU_SVC ? -2 * sc.x : -sc.y;
    const bool usesC = p.svm_type == C_SVC || isRegressionType(p.svm_type);
    return (!usesC || scaled(p.C, 2 * sc.x - sc.y, out.C)) && scaled(p.eps, gradients, out.eps)
           && (p.svm_type != EPSILON_SVR || scaled(p.p, -sc.y, out.p));
}

// A model trained on the problem scaled by sc (scaledRecord), as the model
// of the rows in their own units: its coefficients times 2^-2x. Its
// coefficients and offset stay in units of y / 2^y (SvmModel::predict
// scales the predictions back). The record it carries is the original.
void unscaleRows(svm_model* m, const svm_parameter& original, ProblemScale sc)
{
    if (sc.x == 0 && sc.y == 0)
        return;
    for (int k = 0; k + 1 < m->nr_class; ++k)
        for (int i = 0; i < m->l; ++i)
            m->sv_coef[k][i] = std::ldexp(m->sv_coef[k][i], -2 * sc.x);
    m->param.C = original.C;
    m->param.eps = original.eps;
    m->param.p = original.p;
}

} // namespace

// Builds libsvm problems and models from our matrices.
struct SvmAccess
{
    // Sparse rows of X (zeros left out, as libsvm's own format does).
    static void fillRows(const arma::mat& X, std::vector<svm_node>& nodes, std::vector<svm_node*>& rows)
    {
        const arma::uword n = X.n_rows, p = X.n_cols;
        nodes.clear();
        nodes.reserve(n * (p + 1));
        std::vector<size_t> start(n);
        for (arma::uword i = 0; i < n; ++i) {
            start[i] = nodes.size();
            for (arma::uword j = 0; j < p; ++j)
                if (X(i, j) != 0.0)
                    nodes.push_back(svm_node{int(j + 1), X(i, j)});
            nodes.push_back(svm_node{-1, 0.0});
        }
        rows.resize(n);
        for (arma::uword i = 0; i < n; ++i)
            rows[i] = nodes.data() + start[i];
    }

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
    static std::shared_ptr<SvmModel> train(const arma::mat& Xp, const arma::vec& y, const svm_parameter& param,
                                           int yExponent, QString& message)
    {
        const ProblemScale sc{yExponent, kernelExponent(Xp, param.kernel_type)};
        svm_parameter p;
        if (!scaledRecord(param, sc, p) || !polynomialInRange(param, largestSquaredRow(Xp))) {
            message = ModelStats::magnitudeMessage();
            return nullptr;
        }
        auto m = std::make_shared<SvmModel>();
        fillRows(sc.x == 0 ? Xp : arma::mat(Xp * std::ldexp(1.0, -sc.x)), m->m_nodes, m->m_rows);
        m->m_y.assign(y.begin(), y.end());
        for (double& v : m->m_y)
            v = std::ldexp(v, -sc.y);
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
        svm_problem prob{int(Xp.n_rows), m->m_y.data(), m->m_rows.data()};
        if (const char* err = svm_check_parameter(&prob, &p)) {
            message = QCoreApplication::translate("KVB::SVM", "The SVM parameters were refused: %1.")
                          .arg(QString::fromUtf8(err));
            return nullptr;
        }
        m->m_model = svm_train(&prob, &p);
        if (!m->m_model) {
            message = QCoreApplication::translate("KVB::SVM", "The SVM training failed.");
            return nullptr;
        }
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

void quietPrint(const char*) {}

void silenceLibsvm()
{
    static std::once_flag once;
    std::call_once(once, [] { svm_set_print_string_function(&quietPrint); });
}

bool isClassification(int type)
{
    return type == C_SVC || type == NU_SVC;
}

bool usesC(int type)
{
    return type == C_SVC || type == EPSILON_SVR || type == NU_SVR;
}

bool usesNu(int type)
{
    return type == NU_SVC || type == NU_SVR;
}

// Our own checks, before libsvm's.
Result checkRecord(const svm_parameter& p, bool classification, QString& message)
{
    if (classification && !isClassification(p.svm_type)) {
        message = QCoreApplication::translate("KVB::SVM",
                                              "SVC needs the SVM type C-SVC (0) or nu-SVC (1); the record has %1.")
                      .arg(p.svm_type);
        return ResultError;
    }
    if (!classification && p.svm_type != EPSILON_SVR && p.svm_type != NU_SVR) {
        message = QCoreApplication::translate(
                      "KVB::SVM", "SVR needs the SVM type epsilon-SVR (3) or nu-SVR (4); the record has %1.")
                      .arg(p.svm_type);
        return ResultError;
    }
    if (p.kernel_type < LINEAR || p.kernel_type > SIGMOID) {
        message = QCoreApplication::translate("KVB::SVM", "Unknown kernel type %1.").arg(p.kernel_type);
        return ResultError;
    }
    if (usesC(p.svm_type) && !(p.C > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "C must be greater than 0 (it is %1).").arg(p.C);
        return ResultError;
    }
    if (usesNu(p.svm_type) && !(p.nu > 0.0 && p.nu <= 1.0)) {
        message = QCoreApplication::translate("KVB::SVM", "nu must lie in (0, 1] (it is %1).").arg(p.nu);
        return ResultError;
    }
    if (!(p.gamma >= 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "gamma must not be negative (it is %1).").arg(p.gamma);
        return ResultError;
    }
    if (p.kernel_type == POLY && p.degree < 0) {
        message = QCoreApplication::translate("KVB::SVM", "The polynomial degree must not be negative.");
        return ResultError;
    }
    if (p.svm_type == EPSILON_SVR && !(p.p >= 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "p (epsilon) must not be negative (it is %1).").arg(p.p);
        return ResultError;
    }
    if (!(p.eps > 0.0) || !(p.cache_size > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM",
                                              "The stopping tolerance and the cache size must be greater than 0.");
        return ResultError;
    }
    // A C, gamma or epsilon beyond the largest double (a grid axis or a
    // scaled problem that passed it) is no parameter libsvm can use.
    if ((usesC(p.svm_type) && std::isinf(p.C)) || std::isinf(p.gamma)
        || (p.svm_type == EPSILON_SVR && std::isinf(p.p))) {
        message = ModelStats::magnitudeMessage();
        return ResultError;
    }
    return ResultOk;
}

Result checkData(const arma::mat& X, const arma::vec& y, QString& message)
{
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QCoreApplication::translate("KVB::SVM", "No data: X has no samples or no variables.");
        return ResultError;
    }
    if (y.n_elem != X.n_rows) {
        message =
            QCoreApplication::translate("KVB::SVM", "y has %1 values for %2 samples.").arg(y.n_elem).arg(X.n_rows);
        return ResultError;
    }
    for (arma::uword j = 0; j < X.n_cols; ++j)
        for (arma::uword i = 0; i < X.n_rows; ++i)
            if (!std::isfinite(X(i, j))) {
                message = QCoreApplication::translate(
                              "KVB::SVM",
                              "Row %1, column %2 of X is NaN or infinite; only finite values can be processed.")
                              .arg(i + 1)
                              .arg(j + 1);
                return ResultError;
            }
    for (arma::uword i = 0; i < y.n_elem; ++i)
        if (!std::isfinite(y[i])) {
            message = QCoreApplication::translate("KVB::SVM", "y of sample %1 is NaN or infinite.").arg(i + 1);
            return ResultError;
        }
    return ResultOk;
}

Result checkSegments(const arma::Col<unsigned int>& cvIndex, arma::uword n, QString& message)
{
    if (cvIndex.is_empty())
        return ResultOk;
    if (cvIndex.n_elem != n) {
        message = QCoreApplication::translate("KVB::SVM", "The segment vector has %1 entries for %2 samples.")
                      .arg(cvIndex.n_elem)
                      .arg(n);
        return ResultError;
    }
    if (arma::uvec(arma::unique(arma::conv_to<arma::uvec>::from(cvIndex))).n_elem < 2) {
        message = QCoreApplication::translate("KVB::SVM", "A cross-validation needs at least two segments.");
        return ResultError;
    }
    return ResultOk;
}

bool pollCancel(const KVB_OrvaneDLL_Control_Data* control)
{
    if (!control)
        return false;
    return control->cancelledAfterPause();
}

// The kernels take squared distances and products of the preprocessed
// rows, which overflow or underflow beyond 2^400 (or below 2^-400) in
// magnitude. Scaling the data would move that factor's square into gamma
// (or into C for the linear kernel), where a double cannot hold it for any
// usable parameter: such data are refused.
bool kernelOutOfRange(const arma::mat& Xp)
{
    return ModelStats::rangeScale(Xp) != 1.0;
}

double predictRow(const SvmModel& m, const arma::rowvec& x)
{
    const std::vector<svm_node> r = SvmAccess::row(x);
    return m.predict(r.data());
}

// Root mean square of e, taken in a power-of-two scale so that residuals of
// any magnitude neither overflow nor underflow the sum of squares.
double rootMeanSquare(const arma::vec& e)
{
    const double s = ModelStats::powerOfTwoScale(e);
    return s * std::sqrt(arma::accu(arma::square(e / s)) / double(e.n_elem));
}

Result fitImpl(const arma::mat& X, const arma::vec& y, const SvmParameters& params, bool classification,
               SvmResult& result)
{
    result = SvmResult();
    result.classification = classification;
    silenceLibsvm();
    QString msg;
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
        yy = arma::round(y);
    }
    const arma::uword n = X.n_rows;
    CDataPretreat::CenterScaler xs;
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
    const int yExponent = responseExponent(yy, params.svm.svm_type);
    std::shared_ptr<SvmModel> model = SvmAccess::train(Xp, yy, params.svm, yExponent, msg);
    if (!model) {
        result.message = msg;
        return result.status = ResultError;
    }
    result.yFit.set_size(n);
    for (arma::uword i = 0; i < n; ++i)
        result.yFit[i] = predictRow(*model, Xp.row(i));
    progress.step(wholeSet);

    if (!segments.empty()) {
        result.yCV.set_size(n);
        std::atomic<bool> cancelled{false};
        std::mutex lock;
        QString failure;
        parallelFor(int(segments.size()), params.threads, 1, [&](int b, int e) {
            for (int s = b; s < e; ++s) {
                if (cancelled || pollCancel(params.control)) {
                    cancelled = true;
                    return;
                }
                const arma::uvec& out = segments[size_t(s)];
                arma::uvec mask(n, arma::fill::ones);
                mask.elem(out).zeros();
                const arma::uvec in = arma::find(mask);
                CDataPretreat::CenterScaler sx;
                QString m;
                std::shared_ptr<SvmModel> part;
                if (sx.fit(X.rows(in), params.center, params.scale, params.xWeights, m) == ResultOk)
                    part = SvmAccess::train(sx.apply(X.rows(in)), yy.elem(in), params.svm, yExponent, m);
                if (!part) {
                    std::lock_guard<std::mutex> g(lock);
                    failure =
                        QCoreApplication::translate("KVB::SVM", "Cross-validation segment %1: %2").arg(s + 1).arg(m);
                    cancelled = true;
                    return;
                }
                const arma::mat Xo = sx.apply(X.rows(out));
                for (arma::uword k = 0; k < out.n_elem; ++k)
                    result.yCV[out[k]] = predictRow(*part, Xo.row(k));
                progress.step(QCoreApplication::translate("KVB::SVM", "Cross-validation segment %1 of %2")
                                  .arg(s + 1)
                                  .arg(segments.size()));
            }
        });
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
    const svm_model* sm = model->model();
    result.supportVectors = model->supportVectorCount();
    result.supportVectorIndices.set_size(arma::uword(result.supportVectors));
    for (int k = 0; k < result.supportVectors; ++k)
        result.supportVectorIndices[arma::uword(k)] = arma::uword(sm->sv_indices[k] - 1);
    result.xScaler = xs;
    result.model = std::move(model);
    return result.status = ResultOk;
}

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

// Levels lo, lo + step, ..., hi of one grid axis.
Result axisLevels(double a, double b, double step, const char* name, arma::vec& out, QString& message)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(step)) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 bounds and step must be finite numbers.")
                      .arg(QLatin1String(name));
        return ResultError;
    }
    const double lo = std::min(a, b), hi = std::max(a, b);
    step = std::abs(step);
    if (hi == lo) {
        out = arma::vec{lo};
        return ResultOk;
    }
    if (!(step > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 step must be greater than 0.")
                      .arg(QLatin1String(name));
        return ResultError;
    }
    const double count = std::floor((hi - lo) / step + 1e-9) + 1;
    if (count > 1000) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 axis would have %2 levels; at most 1000 are allowed.")
                      .arg(QLatin1String(name))
                      .arg(count);
        return ResultError;
    }
    out.set_size(arma::uword(count));
    for (arma::uword k = 0; k < out.n_elem; ++k)
        out[k] = lo + double(k) * step;
    return ResultOk;
}

// Whether every level of a log10 axis is a parameter a double holds: 10 to
// its power neither beyond the largest double (log10 C of 309 is no C) nor
// below the smallest normal one.
bool axisInRange(const arma::vec& levels)
{
    for (const double level : levels)
        if (!std::isnormal(std::pow(10.0, level)))
            return false;
    return true;
}

// Kernel value of rows i and j from their entries of the Gram matrix of
// preprocessed rows: gij = G(i, j), gii = G(i, i), gjj = G(j, j).
double kernelOf(const svm_parameter& p, double gij, double gii, double gjj)
{
    switch (p.kernel_type) {
    case LINEAR:
        return gij;
    case POLY:
        return std::pow(p.gamma * gij + p.coef0, p.degree);
    case RBF:
        return std::exp(-p.gamma * (gii + gjj - 2.0 * gij));
    default:
        return std::tanh(p.gamma * gij + p.coef0);
    }
}

// Precomputed-kernel rows (libsvm's format: index 0 holds the training
// serial number, index k the kernel value against training sample k). The
// kernel of the training rows against themselves is symmetric (G is, and
// every kernel of G(i, j) takes the diagonal terms in either order alike):
// its upper triangle is computed and mirrored, which halves the
// exponentials of the RBF kernel.
void kernelRows(const svm_parameter& p, const arma::mat& G, const arma::uvec& rows, const arma::uvec& train,
                std::vector<svm_node>& nodes, std::vector<svm_node*>& ptrs)
{
    const size_t width = train.n_elem + 2;
    nodes.resize(rows.n_elem * width);
    ptrs.resize(rows.n_elem);
    const bool symmetric = &rows == &train;
    // G is exactly symmetric (one product of the rows with themselves), so
    // G(i, j) is read as G(j, i), down the column of i.
    std::vector<double> diagonal(train.n_elem);
    for (arma::uword k = 0; k < train.n_elem; ++k)
        diagonal[k] = G(train[k], train[k]);
    for (arma::uword r = 0; r < rows.n_elem; ++r) {
        svm_node* row = nodes.data() + r * width;
        row[0] = svm_node{0, double(r + 1)};
        const double* column = G.colptr(rows[r]);
        const double gii = column[rows[r]];
        for (arma::uword k = symmetric ? r : 0; k < train.n_elem; ++k) {
            const double v = kernelOf(p, column[train[k]], gii, diagonal[k]);
            row[k + 1] = svm_node{int(k + 1), v};
            if (symmetric)
                nodes[k * width + r + 1] = svm_node{int(r + 1), v};
        }
        row[train.n_elem + 1] = svm_node{-1, 0.0};
        ptrs[r] = row;
    }
}

Result gridImpl(const arma::mat& X, const arma::vec& y, const GridSearchParameters& gp, SVC_GridSearch& result)
{
    result = SVC_GridSearch();
    silenceLibsvm();
    const SvmParameters& params = gp.svm;
    const bool classification = isClassification(params.svm.svm_type);
    QString msg;
    auto fail = [&](const QString& text, Result code = ResultError) {
        result = SVC_GridSearch();
        result.message = QCoreApplication::translate("KVB::SVM", "The grid search failed: %1").arg(text);
        return result.status = code;
    };
    if (checkData(X, y, msg) != ResultOk)
        return fail(msg);
    if (params.cvIndex.is_empty())
        return fail(QCoreApplication::translate("KVB::SVM", "a grid search needs a cross-validation segment vector."));
    if (checkSegments(params.cvIndex, X.n_rows, msg) != ResultOk)
        return fail(msg);
    arma::vec cAxis, gAxis;
    if (axisLevels(gp.cStart, gp.cEnd, gp.cStep, usesNu(params.svm.svm_type) ? "log10(nu)" : "log10(C)", cAxis, msg)
            != ResultOk
        || axisLevels(gp.gammaStart, gp.gammaEnd, gp.gammaStep, "log10(gamma)", gAxis, msg) != ResultOk)
        return fail(msg);
    if (!axisInRange(cAxis) || !axisInRange(gAxis))
        return fail(ModelStats::magnitudeMessage());
    // Every cell's record must pass our checks.
    for (double c : cAxis) {
        svm_parameter p = params.svm;
        (usesNu(p.svm_type) ? p.nu : p.C) = std::pow(10.0, c);
        p.gamma = std::pow(10.0, gAxis[0]);
        if (checkRecord(p, classification, msg) != ResultOk)
            return fail(msg);
    }
    arma::vec classes;
    arma::vec yy = y;
    if (classification) {
        if (ClassStats::classesOf(y, classes, msg) != ResultOk)
            return fail(msg);
        yy = arma::round(y);
    }
    const arma::uword n = X.n_rows, nC = cAxis.n_elem, nG = gAxis.n_elem;
    const std::vector<arma::uvec> segments = Gfun::cvSegments(params.cvIndex);
    const arma::uword S = segments.size();

    // Per segment: its training rows and the Gram matrix of all rows under
    // the preprocessing fitted on them (kernel values for every gamma come
    // from it, so libsvm never touches the p variables).
    std::vector<arma::uvec> trainRows(S);
    std::vector<arma::mat> gram(S);
    std::vector<int> xExponent(S, 0);   // a linear kernel's rows / 2^x (kernelExponent)
    for (arma::uword s = 0; s < S; ++s) {
        arma::uvec mask(n, arma::fill::ones);
        mask.elem(segments[s]).zeros();
        trainRows[s] = arma::find(mask);
    }
    std::atomic<bool> stop{false};
    std::mutex lock;
    QString failure;
    parallelFor(int(S), params.threads, 1, [&](int b, int e) {
        for (int s = b; s < e && !stop; ++s) {
            CDataPretreat::CenterScaler sx;
            QString m;
            if (sx.fit(X.rows(trainRows[size_t(s)]), params.center, params.scale, params.xWeights, m) != ResultOk) {
                std::lock_guard<std::mutex> g(lock);
                failure = m;
                stop = true;
                return;
            }
            const arma::mat Xp = sx.apply(X);
            if (kernelOutOfRange(Xp)) {
                std::lock_guard<std::mutex> g(lock);
                failure = ModelStats::magnitudeMessage();
                stop = true;
                return;
            }
            const int x = kernelExponent(Xp, params.svm.kernel_type);
            xExponent[size_t(s)] = x;
            if (x == 0)
                gram[size_t(s)] = Xp * Xp.t();
            else {
                const arma::mat Xs = Xp * std::ldexp(1.0, -x);
                gram[size_t(s)] = Xs * Xs.t();
            }
        }
    });
    if (!failure.isEmpty())
        return fail(failure);
    // Every cell solved as the fit solves it: y / 2^y for regression, a
    // linear kernel's rows in range, polynomial kernel values within single
    // precision.
    const int yExponent = responseExponent(yy, params.svm.svm_type);
    for (arma::uword s = 0; s < S; ++s) {
        const double norm2 = gram[s].is_empty() ? 0.0 : gram[s].diag().max();
        for (double c : cAxis)
            for (double g : gAxis) {
                svm_parameter p = params.svm, scaled;
                (usesNu(p.svm_type) ? p.nu : p.C) = std::pow(10.0, c);
                p.gamma = std::pow(10.0, g);
                if (!scaledRecord(p, ProblemScale{yExponent, xExponent[s]}, scaled) || !polynomialInRange(p, norm2))
                    return fail(ModelStats::magnitudeMessage());
            }
    }

    // Predictions of every cell, pooled over the segments.
    arma::cube pred(n, nC, nG);
    std::atomic<int> rowsDone{0};
    const int tasks = int(S * nG);
    parallelFor(tasks, params.threads, 1, [&](int b, int e) {
        std::vector<svm_node> trainNodes, testNodes;
        std::vector<svm_node*> trainPtrs, testPtrs;
        std::vector<double> ySeg;
        for (int t = b; t < e; ++t) {
            const arma::uword s = arma::uword(t) % S, g = arma::uword(t) / S;
            const arma::uvec& in = trainRows[s];
            const arma::uvec& out = segments[s];
            svm_parameter base = params.svm;
            base.gamma = std::pow(10.0, gAxis[g]);
            kernelRows(base, gram[s], in, in, trainNodes, trainPtrs);
            kernelRows(base, gram[s], out, in, testNodes, testPtrs);
            ySeg.assign(in.n_elem, 0.0);
            for (arma::uword k = 0; k < in.n_elem; ++k)
                ySeg[k] = std::ldexp(yy[in[k]], -yExponent);
            svm_problem prob{int(in.n_elem), ySeg.data(), trainPtrs.data()};
            for (arma::uword c = 0; c < nC; ++c) {
                if (stop || pollCancel(params.control)) {
                    stop = true;
                    return;
                }
                svm_parameter cell = base, p;
                cell.kernel_type = PRECOMPUTED;
                (usesNu(cell.svm_type) ? cell.nu : cell.C) = std::pow(10.0, cAxis[c]);
                if (!(cell.nr_weight > 0 && cell.weight_label && cell.weight)) {
                    cell.nr_weight = 0;
                    cell.weight_label = nullptr;
                    cell.weight = nullptr;
                }
                scaledRecord(cell, ProblemScale{yExponent, xExponent[s]}, p);   // in range: checked before
                if (const char* err = svm_check_parameter(&prob, &p)) {
                    std::lock_guard<std::mutex> g2(lock);
                    failure = QCoreApplication::translate("KVB::SVM", "%1 at log10 C (or nu) %2, log10 gamma %3.")
                                  .arg(QString::fromUtf8(err))
                                  .arg(cAxis[c])
                                  .arg(gAxis[g]);
                    stop = true;
                    return;
                }
                svm_model* m = svm_train(&prob, &p);
                if (!m) {
                    std::lock_guard<std::mutex> g2(lock);
                    failure = QCoreApplication::translate("KVB::SVM", "libsvm could not train the model.");
                    stop = true;
                    return;
                }
                // In units of y / 2^yExponent, as the scores are taken;
                // the kernel rows stay those of the scaled rows, and with
                // them the decision values.
                for (arma::uword k = 0; k < out.n_elem; ++k)
                    pred(out[k], c, g) = svm_predict(m, testPtrs[k]);
                svm_free_and_destroy_model(&m);
            }
            const int done = ++rowsDone;
            if (gp.progress) {
                std::lock_guard<std::mutex> g2(lock);
                KVB_OrvaneDLL_CallBackFun_Data d;
                d.totalSteps = tasks;
                d.currentStep = done;
                d.overwriteLastLine = true;
                d.message = "SVM grid search";
                gp.progress(&d, gp.progressContext);
            }
        }
    });
    if (!failure.isEmpty())
        return fail(failure);
    if (stop)
        return fail(QCoreApplication::translate("KVB::SVM", "it was cancelled."), ResultCancelled);

    result.cValues = cAxis;
    result.gammaValues = gAxis;
    result.scores.set_size(nC, nG);
    result.secondary.set_size(nC, nG);
    // RMSE and R² from norms taken in a power-of-two scale (R² = 1 - (|e| /
    // |y - mean y|)²), so that y of any magnitude neither overflows nor
    // underflows the sums of squares; regression in the units libsvm
    // solved it in (y / 2^yExponent, exact), its RMSE scaled back.
    arma::vec ys = yy;
    if (!classification)
        ys.transform([&](double v) { return std::ldexp(v, -yExponent); });
    const double spread = ModelStats::columnNorms(arma::vec(ys - arma::mean(ys)))[0];
    for (arma::uword c = 0; c < nC; ++c)
        for (arma::uword g = 0; g < nG; ++g) {
            const arma::vec pv = pred.slice(g).col(c);
            if (classification) {
                const double wrong = double(arma::accu(arma::abs(pv - yy) > 0.5));
                result.scores(c, g) = 100.0 * (1.0 - wrong / double(n));
                result.secondary(c, g) = wrong;
            } else {
                const double e = ModelStats::columnNorms(arma::vec(ys - pv))[0];
                result.scores(c, g) = std::ldexp(rootMeanSquare(arma::vec(ys - pv)), yExponent);
                const double r = spread > 0 ? e / spread : 0.0;
                result.secondary(c, g) = spread > 0 ? 1.0 - r * r : arma::datum::nan;
            }
        }
    if (!result.scores.is_finite())
        return fail(ModelStats::magnitudeMessage());
    arma::uword bc = 0, bg = 0;
    for (arma::uword c = 0; c < nC; ++c)
        for (arma::uword g = 0; g < nG; ++g) {
            const double v = result.scores(c, g), best = result.scores(bc, bg);
            if (classification ? v > best : v < best) {
                bc = c;
                bg = g;
            }
        }
    result.bestCIndex = bc;
    result.bestGammaIndex = bg;
    return result.status = ResultOk;
}

Result dialogGrid(const arma::mat& X, const arma::mat& Y, const arma::rowvec& xWeights, const svm_parameter& param,
                  SVC_GridSearch& result, double cStart, double cEnd, double gammaStart, double gammaEnd,
                  double cStep, double gammaStep, CV_Type cvType, CV_Y_Order yOrder, int nSegments,
                  int startingSample, const arma::Col<unsigned int>& cvIndex, CDataPretreat::CenterMethod center,
                  CDataPretreat::ScaleMethod scale, const KVB_OrvaneDLL_Control_Data& control,
                  KVB_OrvaneDLL_CallBackFun callback, void* callbackContext)
{
    if (Y.n_cols != 1 || Y.n_rows != X.n_rows) {
        result = SVC_GridSearch();
        result.message = QCoreApplication::translate(
            "KVB::SVM", "The grid search failed: it needs one y column with a value per sample.");
        return result.status = ResultError;
    }
    GridSearchParameters gp;
    gp.svm.svm = param;
    gp.svm.center = center;
    gp.svm.scale = scale;
    gp.svm.xWeights = xWeights;
    gp.svm.threads = allowedThreadCount();
    gp.svm.control = &control;
    const int n = int(X.n_rows);
    arma::Col<unsigned int> seg = cvIndex;
    if (seg.n_elem != X.n_rows)
        Gfun::makeCVindex(cvType, nSegments, startingSample, n, seg);
    Gfun::applyYOrder(seg, Y.col(0), yOrder, gp.svm.cvIndex);
    gp.cStart = cStart;
    gp.cEnd = cEnd;
    gp.cStep = cStep;
    gp.gammaStart = gammaStart;
    gp.gammaEnd = gammaEnd;
    gp.gammaStep = gammaStep;
    gp.progress = callback;
    gp.progressContext = callbackContext;
    return gridSearch(X, Y.col(0), gp, result);
}

} // namespace

svm_parameter defaultParameter()
{
    svm_parameter p{};
    p.svm_type = C_SVC;
    p.kernel_type = RBF;
    p.degree = 3;
    p.gamma = 1.0;
    p.coef0 = 0;
    p.cache_size = 100;
    p.eps = 0.001;
    p.C = 1;
    p.nr_weight = 0;
    p.weight_label = nullptr;
    p.weight = nullptr;
    p.nu = 0.5;
    p.p = 0.1;
    p.shrinking = 1;
    p.probability = 0;
    return p;
}

Result fitSvc(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result)
{
    return guardedFit(result, [&] { return fitImpl(X, y, params, true, result); });
}

Result fitSvr(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result)
{
    return guardedFit(result, [&] { return fitImpl(X, y, params, false, result); });
}

Result predictSvm(const SvmResult& model, const arma::mat& Xnew, arma::vec& yPredicted, QString& message)
{
    if (model.status != ResultOk || !model.model) {
        message = QCoreApplication::translate("KVB::SVM", "The model was not built.");
        return ResultError;
    }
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
        const arma::mat Xp = model.xScaler.apply(Xnew);
        if (kernelOutOfRange(Xp)) {
            message = ModelStats::magnitudeMessage();
            return ResultError;
        }
        yPredicted.set_size(Xp.n_rows);
        for (arma::uword i = 0; i < Xp.n_rows; ++i)
            yPredicted[i] = predictRow(*model.model, Xp.row(i));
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

Result gridSearch(const arma::mat& X, const arma::vec& y, const GridSearchParameters& params, SVC_GridSearch& result)
{
    try {
        return gridImpl(X, y, params, result);
    } catch (const std::bad_alloc&) {
        result = SVC_GridSearch();
        result.message = QCoreApplication::translate("KVB::SVM", "The grid search failed: not enough memory.");
        return result.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        result = SVC_GridSearch();
        result.message = computationFailedMessage(e);
        return result.status = ResultError;
    }
}

Result svcGridSearch(const arma::mat& X, const arma::mat& Y, const arma::rowvec& xWeights, const svm_parameter& param,
                     SVC_GridSearch& result, int, double cStart, double cEnd, double gammaStart, double gammaEnd,
                     double cStep, double gammaStep, CV_Type cvType, CV_Y_Order yOrder, int nSegments,
                     int startingSample, const arma::Col<unsigned int>& cvIndex, CDataPretreat::CenterMethod center,
                     CDataPretreat::ScaleMethod scale, const KVB_OrvaneDLL_Control_Data& control,
                     KVB_OrvaneDLL_CallBackFun callback, void* callbackContext)
{
    if (!isClassification(param.svm_type)) {
        result = SVC_GridSearch();
        result.message = QCoreApplication::translate("KVB::SVM",
                                                     "The grid search failed: SVC needs the type C-SVC or nu-SVC.");
        return result.status = ResultError;
    }
    return dialogGrid(X, Y, xWeights, param, result, cStart, cEnd, gammaStart, gammaEnd, cStep, gammaStep, cvType,
                      yOrder, nSegments, startingSample, cvIndex, center, scale, control, callback, callbackContext);
}

Result svrGridSearch(const arma::mat& X, const arma::mat& Y, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                     const svm_parameter& param, SVR_GridSearch& result, int, double cStart, double cEnd,
                     double gammaStart, double gammaEnd, double cStep, double gammaStep, CV_Type cvType,
                     CV_Y_Order yOrder, int nSegments, int startingSample, const arma::Col<unsigned int>& cvIndex,
                     CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale,
                     const KVB_OrvaneDLL_Control_Data& control, KVB_OrvaneDLL_CallBackFun callback,
                     void* callbackContext)
{
    if (param.svm_type != EPSILON_SVR && param.svm_type != NU_SVR) {
        result = SVR_GridSearch();
        result.message = QCoreApplication::translate(
            "KVB::SVM", "The grid search failed: SVR needs the type epsilon-SVR or nu-SVR.");
        return result.status = ResultError;
    }
    if (!yWeights.is_empty() && (yWeights.n_elem != 1 || !(yWeights[0] > 0))) {
        result = SVR_GridSearch();
        result.message = QCoreApplication::translate("KVB::SVM",
                                                     "The grid search failed: y takes one positive weight or none.");
        return result.status = ResultError;
    }
    return dialogGrid(X, Y, xWeights, param, result, cStart, cEnd, gammaStart, gammaEnd, cStep, gammaStep, cvType,
                      yOrder, nSegments, startingSample, cvIndex, center, scale, control, callback, callbackContext);
}

} // namespace SVM
} // namespace KVB
