/*
 * Scores every pair of C (or nu) and gamma by cross-validation and picks the best. The dialog
 * entry points check the machine type and build a segment vector, then go through gridSearch(),
 * which turns exceptions into results, to gridImpl(). That checks all cells first, computes one
 * Gram matrix per segment, and trains in parallel on kernel values derived from it. Workers write
 * to separate places of a prediction cube and share a stop flag, a failure text and counters under
 * one mutex. Scores are taken from the pooled predictions once all workers are done.
 */
#include "algorithms/svm/Svm.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <mutex>
#include <new>

#include "algorithms/ResultText.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/svm/SvmChecks.h"
#include "algorithms/svm/SvmProblem.h"

namespace KVB {
namespace SVM {

namespace {

// Levels lo, lo + step, ..., hi of one grid axis.
Result axisLevels(double a, double b, double step, const char* name, arma::vec& out, QString& message)
{
    // Comes first because the comparisons below give no usable answer for NaN. The step must be
    // finite even where the bounds are equal and it is not used.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(step)) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 bounds and step must be finite numbers.")
                      .arg(QLatin1String(name));
        return ResultError;
    }
    const double lo = std::min(a, b), hi = std::max(a, b);
    step = std::abs(step);
    // Equal bounds are an axis of one level, which is how a caller holds a parameter fixed; a step
    // of 0 is accepted in that case.
    if (hi == lo) {
        out = arma::vec{lo};
        return ResultOk;
    }
    if (!(step > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 step must be greater than 0.")
                      .arg(QLatin1String(name));
        return ResultError;
    }
    // The 1e-9 makes up for rounding in the division: 0 to 0.3 in steps of 0.1 gives
    // 2.9999999999999996, which would be floored to 2 and lose the level 0.3; with it the count is
    // 4. Where the step does not divide the range, the axis ends below hi: 0 to 1 by 0.3 gives 0,
    // 0.3, 0.6, 0.9. The count stays a double until it is known to be at most 1000, so a huge or
    // infinite one is refused before the cast.
    const double count = std::floor((hi - lo) / step + 1e-9) + 1;
    if (count > 1000) {
        message = QCoreApplication::translate("KVB::SVM", "The %1 axis would have %2 levels; at most 1000 are allowed.")
                      .arg(QLatin1String(name))
                      .arg(count);
        return ResultError;
    }
    // Each level is computed from lo rather than from the level before it, so rounding errors do
    // not add up along the axis.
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
    // isnormal() is false for infinity, zero and subnormal numbers alike, so one test covers both
    // ends: 309 gives infinity, and -308 gives 1e-308, just below the smallest normal double of
    // about 2.2e-308. Levels of 308 and -307 pass.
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
    // The squared distance of two rows follows from their inner products: |a - b|² = a·a + b·b - 2
    // a·b. For a = (1, 0), b = (0, 1) and gamma 0.5 it is 1 + 1 - 0 = 2, and the kernel value
    // exp(-1), about 0.368.
    case RBF:
        return std::exp(-p.gamma * (gii + gjj - 2.0 * gij));
    // This is the sigmoid kernel: checkRecord() has let through no type but the four up to SIGMOID
    // by the time this is called.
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
    // One node for the serial number, one per training sample and the terminator with index -1;
    // three training samples make rows of five nodes.
    const size_t width = train.n_elem + 2;
    // The pointers handed out in ptrs lead into nodes, so they hold until the next call with the
    // same buffer, which may move it and overwrites its contents.
    nodes.resize(rows.n_elem * width);
    ptrs.resize(rows.n_elem);
    // Recognised by address, not by content: the caller has to pass the same vector object twice
    // to get the mirrored computation. An equal copy would give the same values with twice the
    // work.
    const bool symmetric = &rows == &train;
    // G is exactly symmetric (one product of the rows with themselves), so
    // G(i, j) is read as G(j, i), down the column of i.
    std::vector<double> diagonal(train.n_elem);
    for (arma::uword k = 0; k < train.n_elem; ++k)
        diagonal[k] = G(train[k], train[k]);
    // In the symmetric case row r computes its entries from k = r on; those before it were written
    // by the earlier rows through the mirror line, so each row is complete when its own turn ends.
    for (arma::uword r = 0; r < rows.n_elem; ++r) {
        svm_node* row = nodes.data() + r * width;
        // libsvm reads this number from the support vectors and uses it as the position of the
        // kernel value in the row to be predicted, so the node for training sample k must stand at
        // place k. In rows that are only predicted, the number itself is not looked up.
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

// The grid cells where libsvm stopped at its iteration limit in some
// segment (the first few named); empty where there are none.
QString limitedCellsWarning(const arma::vec& cAxis, const arma::vec& gAxis, const arma::umat& limited, bool nu)
{
    // find() returns positions counted down the columns, and C runs along the rows. With five C
    // levels, position 12 is C index 12 % 5 = 2 and gamma index 12 / 5 = 2. A cell counts once
    // here, however many of its segments were stopped.
    const arma::uvec cells = arma::find(limited);
    if (cells.is_empty())
        return QString();
    QStringList named;
    for (const arma::uword k : cells) {
        if (named.size() == 5) {
            named << QStringLiteral("...");
            break;
        }
        const arma::uword c = k % limited.n_rows, g = k / limited.n_rows;
        named << QCoreApplication::translate("KVB::SVM", "%1 %2 and gamma %3")
                     .arg(nu ? QStringLiteral("nu") : QStringLiteral("C"))
                     .arg(std::pow(10.0, cAxis[c]), 0, 'g', 6)
                     .arg(std::pow(10.0, gAxis[g]), 0, 'g', 6);
    }
    return QCoreApplication::translate("KVB::SVM",
                                       "libsvm stopped at its iteration limit before its stopping tolerance was met, "
                                       "at %1 of the %2 grid points (%3): their scores are those of models where the "
                                       "solver stopped, not of its optimum. A smaller C or a larger tolerance lets it "
                                       "finish.")
        .arg(cells.n_elem)
        .arg(limited.n_elem)
        .arg(named.join(QStringLiteral("; ")));
}

// Works in stages whose order matters: all refusals that can be decided without training come
// first, then the cells are trained, then the pooled predictions are scored. The result is filled
// only after the last training, so a failed or cancelled search hands back no partial scores.
Result gridImpl(const arma::mat& X, const arma::vec& y, const GridSearchParameters& gp, SVC_GridSearch& result)
{
    result = SVC_GridSearch();
    silenceLibsvm();
    const SvmParameters& params = gp.svm;
    const bool classification = isClassification(params.svm.svm_type);
    QString msg;
    // Clears whatever the result holds before setting message and status, so a caller never finds
    // scores beside a failure.
    auto fail = [&](const QString& text, Result code = ResultError) {
        result = SVC_GridSearch();
        result.message = QCoreApplication::translate("KVB::SVM", "The grid search failed: %1").arg(text);
        return result.status = code;
    };
    if (checkData(X, y, msg) != ResultOk)
        return fail(msg);
    // checkSegments() accepts an empty vector, which means no cross-validation, but a grid has
    // nothing to score without one.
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
        // One gamma is enough: axisInRange() has shown that each level gives a finite positive
        // value, which is what checkRecord() asks of gamma. The first axis needs all its levels,
        // because nu also has an upper limit: log10 nu of 1 means nu = 10 and is refused.
        p.gamma = std::pow(10.0, gAxis[0]);
        if (checkRecord(p, classification, msg) != ResultOk)
            return fail(msg);
    }
    arma::vec classes;
    arma::vec yy = y;
    if (classification) {
        if (ClassStats::classesOf(y, classes, msg) != ResultOk)
            return fail(msg);
        // libsvm cuts labels down to int, so a class value stored as 2.9999999 would become 2.
        // Rounding first keeps it 3, and makes the comparison with predicted labels one of whole
        // numbers.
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
    // The training rows of a segment are the complement of its validation rows, in ascending
    // order. Later code relies on that fixed order: position k in trainRows[s] is libsvm's
    // training sample k + 1.
    for (arma::uword s = 0; s < S; ++s) {
        arma::uvec mask(n, arma::fill::ones);
        mask.elem(segments[s]).zeros();
        trainRows[s] = arma::find(mask);
    }
    std::atomic<bool> stop{false};
    std::mutex lock;
    QString failure;
    parallelFor(int(S), params.threads, 1, [&](int b, int e) {
        // The flag is read before each segment, so the other workers give up soon after one has
        // failed.
        for (int s = b; s < e && !stop; ++s) {
            CDataPretreat::CenterScaler sx;
            QString m;
            // Centring and scaling are fitted on the training rows alone and then applied to all
            // rows; fitting them on all of X would let the validation samples influence the model
            // that predicts them.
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
                // Dividing rows by 2^x divides their inner products by 2^(2x): x = 40 scales the
                // Gram matrix by 2^-80. scaledRecord() is given the same exponent later, so that
                // the record matches these kernel values.
                const arma::mat Xs = Xp * std::ldexp(1.0, -x);
                gram[size_t(s)] = Xs * Xs.t();
            }
        }
    });
    if (!failure.isEmpty())
        return fail(failure);
    // Every cell solved as the fit solves it: y / 2^y for regression (per
    // segment: nu-SVR's C, which its grid does not vary, may raise it), a
    // linear kernel's rows in range, polynomial kernel values within single
    // precision.
    const int yExponent = responseExponent(yy, params.svm.svm_type);
    // Starts from the common exponent; trainingExponent() receives each entry by reference to set
    // the segment's own.
    std::vector<int> segmentExponent(S, yExponent);
    const double yMax = arma::abs(yy).max();
    for (arma::uword s = 0; s < S; ++s) {
        if (!trainingExponent(params.svm, yExponent, xExponent[s], trainRows[s].n_elem, yMax, segmentExponent[s]))
            return fail(ModelStats::magnitudeMessage());
        // Taken over all rows, since kernel values of validation rows are computed as well. No
        // inner product exceeds the largest squared norm in size, so this one number bounds every
        // entry of the Gram matrix.
        const double norm2 = gram[s].is_empty() ? 0.0 : gram[s].diag().max();
        // Only the training rows count for the nu-SVR test, as the solver sees no others.
        const arma::vec trainNorms = arma::vec(gram[s].diag()).elem(trainRows[s]);
        const arma::vec yIn = yy.elem(trainRows[s]);
        // Brought to the units of the scaled record it is compared with: y from 0 to 8 under
        // exponent 2 has a range of 2.
        const double yRange = std::ldexp(yIn.max() - yIn.min(), -segmentExponent[s]);
        for (double c : cAxis)
            for (double g : gAxis) {
                // The whole grid is tried before the first training, so a cell out of range costs
                // no solver time. The workers depend on this, as they do not look at what
                // scaledRecord() returns.
                svm_parameter p = params.svm, scaled;
                (usesNu(p.svm_type) ? p.nu : p.C) = std::pow(10.0, c);
                p.gamma = std::pow(10.0, g);
                if (!scaledRecord(p, ProblemScale{segmentExponent[s], xExponent[s]}, scaled)
                    || !polynomialInRange(p, norm2))
                    return fail(ModelStats::magnitudeMessage());
                if (!nuSvrResolvable(scaled, kernelScale(scaled, trainNorms.min(), trainNorms.max()), yRange))
                    return fail(nuSvrUnresolvableMessage(p.C));
            }
    }

    // Predictions of every cell, pooled over the segments; the segments of
    // each cell that stopped at libsvm's iteration limit.
    arma::cube pred(n, nC, nG);
    arma::umat limited(nC, nG, arma::fill::zeros);
    std::atomic<int> rowsDone{0};
    // A task is one segment with one gamma and covers all levels of C or nu, since the kernel rows
    // do not depend on them and can serve all those trainings. With 5 segments and 3 gammas there
    // are 15 tasks; task 7 is segment index 2 and gamma index 1.
    const int tasks = int(S * nG);
    parallelFor(tasks, params.threads, 1, [&](int b, int e) {
        // Declared outside the task loop so that the memory is reused from one task to the next.
        std::vector<svm_node> trainNodes, testNodes;
        std::vector<svm_node*> trainPtrs, testPtrs;
        std::vector<double> ySeg;
        for (int t = b; t < e; ++t) {
            const arma::uword s = arma::uword(t) % S, g = arma::uword(t) / S;
            const arma::uvec& in = trainRows[s];
            const arma::uvec& out = segments[s];
            svm_parameter base = params.svm;
            base.gamma = std::pow(10.0, gAxis[g]);
            // Passing the same vector twice selects the mirrored computation in kernelRows().
            kernelRows(base, gram[s], in, in, trainNodes, trainPtrs);
            kernelRows(base, gram[s], out, in, testNodes, testPtrs);
            ySeg.assign(in.n_elem, 0.0);
            for (arma::uword k = 0; k < in.n_elem; ++k)
                ySeg[k] = std::ldexp(yy[in[k]], -segmentExponent[s]);
            // Holds pointers into ySeg and the training rows without copying them; both must stay
            // untouched until the last C of this task is done.
            svm_problem prob{int(in.n_elem), ySeg.data(), trainPtrs.data()};
            for (arma::uword c = 0; c < nC; ++c) {
                // Cancelling is noticed between trainings, so a training already running is
                // finished first. The flag also carries a failure from another worker.
                if (stop || pollCancel(params.control)) {
                    stop = true;
                    return;
                }
                svm_parameter cell = base, p;
                // From here libsvm takes its kernel values from the rows built above. They already
                // contain gamma, degree and coef0.
                cell.kernel_type = PRECOMPUTED;
                (usesNu(cell.svm_type) ? cell.nu : cell.C) = std::pow(10.0, cAxis[c]);
                // svm_train() reads nr_weight entries from both arrays, so a count without its
                // arrays must not reach it.
                if (!(cell.nr_weight > 0 && cell.weight_label && cell.weight)) {
                    cell.nr_weight = 0;
                    cell.weight_label = nullptr;
                    cell.weight = nullptr;
                }
                scaledRecord(cell, ProblemScale{segmentExponent[s], xExponent[s]}, p);   // in range: checked before
                // Whether nu-SVC can be solved depends on the class counts of this segment, which
                // checkRecord() does not see. With 10 and 2 training samples of two classes, nu =
                // 0.5 asks for 0.5 * 12 / 2 = 3 from the smaller class, more than its 2, and is
                // refused. One such cell ends the whole search.
                if (const char* err = svm_check_parameter(&prob, &p)) {
                    std::lock_guard<std::mutex> g2(lock);
                    failure = QCoreApplication::translate("KVB::SVM", "%1 at log10 C (or nu) %2, log10 gamma %3.")
                                  .arg(QString::fromUtf8(err))
                                  .arg(cAxis[c])
                                  .arg(gAxis[g]);
                    stop = true;
                    return;
                }
                svm_model* m = nullptr;
                bool reachedLimit = false;
                {
                    // Lives just around this training, and must be asked before the block ends, so
                    // that what it hears belongs to this cell alone.
                    SolverRuns runs;
                    m = svm_train(&prob, &p);
                    reachedLimit = runs.reachedLimit(prob, p);
                }
                // The comparison runs only for a model that exists and has finite coefficients;
                // otherwise a default record stands in, and the branches below name the other
                // cause.
                const ConstantComparison constant =
                    m && modelIsFinite(m) ? compareWithConstant(m, prob, p) : ConstantComparison();
                if (!m || !modelIsFinite(m) || constant.worse) {
                    std::lock_guard<std::mutex> g2(lock);
                    if (!m)
                        failure = QCoreApplication::translate("KVB::SVM", "libsvm could not train the model.");
                    else if (!constant.worse)
                        failure = ModelStats::magnitudeMessage();
                    else
                        failure = QCoreApplication::translate("KVB::SVM",
                                                              "%1 (log10 C (or nu) %2, log10 gamma %3, "
                                                              "cross-validation segment %4)")
                                      .arg(worseThanConstantMessage(constant, cell.C, reachedLimit))
                                      .arg(cAxis[c])
                                      .arg(gAxis[g])
                                      .arg(s + 1);
                    // libsvm's models have no destructor, so each way out of the loop body after
                    // training has to free m.
                    if (m)
                        svm_free_and_destroy_model(&m);
                    stop = true;
                    return;
                }
                // Tasks of different segments share a cell of this matrix, hence the lock. The
                // predictions below need none: a sample is validated in one segment, so no two
                // tasks write the same element.
                if (reachedLimit) {
                    std::lock_guard<std::mutex> g2(lock);
                    ++limited(c, g);
                }
                // In units of y / 2^yExponent, as the scores are taken (the
                // segment's own units are a power of two from them); the
                // kernel rows stay those of the scaled rows, and with them
                // the decision values.
                for (arma::uword k = 0; k < out.n_elem; ++k)
                    pred(out[k], c, g) = std::ldexp(svm_predict(m, testPtrs[k]), segmentExponent[s] - yExponent);
                // The model's support vectors point into trainNodes, so it is used up and freed
                // before the next task refills that buffer.
                svm_free_and_destroy_model(&m);
            }
            if (gp.progress) {
                // Counted under the lock that posts it: rows finished on
                // several threads report in the order they are counted, so
                // the last report says the whole grid is done.
                std::lock_guard<std::mutex> g2(lock);
                // Steps are tasks, not cells: one segment with one gamma, all C levels included.
                // The callback runs under the lock, so a slow one holds up workers that want to
                // report or record something.
                const int done = ++rowsDone;
                KVB_OrvaneDLL_CallBackFun_Data d;
                d.totalSteps = tasks;
                d.currentStep = done;
                d.overwriteLastLine = true;
                d.message = "SVM grid search";
                gp.progress(&d, gp.progressContext);
            }
        }
    });
    // Tested before the stop flag, because a failure sets that flag too; a stop without a failure
    // text means the user cancelled.
    if (!failure.isEmpty())
        return fail(failure);
    if (stop)
        return fail(QCoreApplication::translate("KVB::SVM", "it was cancelled."), ResultCancelled);

    result.cValues = cAxis;
    result.gammaValues = gAxis;
    result.limited = limited;
    result.warning = limitedCellsWarning(cAxis, gAxis, limited, usesNu(params.svm.svm_type));
    result.scores.set_size(nC, nG);
    result.secondary.set_size(nC, nG);
    // RMSE and R² from norms taken in a power-of-two scale (R² = 1 - (|e| /
    // |y - mean y|)²), so that y of any magnitude neither overflows nor
    // underflows the sums of squares; regression in the units libsvm
    // solved it in (y / 2^yExponent, exact), its RMSE scaled back.
    arma::vec ys = yy;
    if (!classification)
        ys.transform([&](double v) { return std::ldexp(v, -yExponent); });
    // Length of y about its mean over all samples, the yardstick for Q². It is 0 when y is
    // constant.
    const double spread = ModelStats::columnNorms(arma::vec(ys - arma::mean(ys)))[0];
    for (arma::uword c = 0; c < nC; ++c)
        for (arma::uword g = 0; g < nG; ++g) {
            const arma::vec pv = pred.slice(g).col(c);
            if (classification) {
                // Labels are whole numbers, so a wrong one is off by at least 1 and 0.5 separates
                // the two cases. 3 wrong out of 60 score 100 * (1 - 3 / 60) = 95.
                const double wrong = double(arma::accu(arma::abs(pv - yy) > 0.5));
                result.scores(c, g) = 100.0 * (1.0 - wrong / double(n));
                result.secondary(c, g) = wrong;
            } else {
                const double e = ModelStats::columnNorms(arma::vec(ys - pv))[0];
                // The RMSE carries y's units and has to be scaled back, which can take it beyond a
                // double; the check after the loop catches that. Q² is a ratio and needs no
                // scaling: an error norm of 3 against a spread of 6 gives 1 - 0.25 = 0.75.
                result.scores(c, g) = std::ldexp(rootMeanSquare(arma::vec(ys - pv)), yExponent);
                const double r = spread > 0 ? e / spread : 0.0;
                // NaN for a constant y, where the ratio is undefined. This does not fail the
                // search, as only scores must be finite.
                result.secondary(c, g) = spread > 0 ? 1.0 - r * r : arma::datum::nan;
            }
        }
    if (!result.scores.is_finite())
        return fail(ModelStats::magnitudeMessage());
    arma::uword bc = 0, bg = 0;
    // The strict comparison keeps the first of equal cells, and C is the outer loop: with equal
    // scores at (1, 2) and (2, 0), the former stays best.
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

// Shared by both dialog entry points: turns their long argument lists into a GridSearchParameters
// record. It expects the machine type to have been checked already.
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
    // Stored as a pointer to the caller's object, which is good for as long as this call lasts;
    // the search ends before it returns.
    gp.svm.control = &control;
    const int n = int(X.n_rows);
    // A copy, because a vector of another length is replaced by a generated one while the caller's
    // stays as it is. The y order is applied in either case, also to a vector the caller supplied.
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

Result gridSearch(const arma::mat& X, const arma::vec& y, const GridSearchParameters& params, SVC_GridSearch& result)
{
    // bad_alloc must be caught before std::exception, its base class, to keep its own status. The
    // result is cleared in both handlers, as the exception may have come while it was being
    // filled.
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
    // Needed here because gridImpl() derives the family from svm_type itself: an SVR record would
    // not be refused there but searched as a regression, with RMSE in place of accuracy.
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
    // The counterpart of the test in svcGridSearch(): a classification record would otherwise be
    // scored by accuracy.
    if (param.svm_type != EPSILON_SVR && param.svm_type != NU_SVR) {
        result = SVR_GridSearch();
        result.message = QCoreApplication::translate(
            "KVB::SVM", "The grid search failed: SVR needs the type epsilon-SVR or nu-SVR.");
        return result.status = ResultError;
    }
    // The negated comparison refuses a NaN weight as well. The weight is not passed on to
    // dialogGrid(), so the RMSE is in y's own units whatever its value.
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
