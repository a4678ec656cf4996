// The computations of the search methods: stepwise MLR, CARS, Random Frog,
// moving-window PLS and MIA, run on the functions of
// algorithms/varsel/search. Every random choice starts from one fixed seed,
// so the same data and parameters give the same selection.
#include <cmath>

#include "algorithms/varsel/search/Cars.h"
#include "algorithms/varsel/search/Mia.h"
#include "algorithms/varsel/search/MovingWindowPls.h"
#include "algorithms/varsel/search/RandomFrog.h"
#include "algorithms/varsel/search/StepwiseMlr.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelStepMLR.h"

namespace KVB {
namespace Interfaces {

namespace {

// The searches' own default seed.
const std::uint64_t kSearchSeed = VarSelSearch::SearchRun().seed;

// Hands the searches a control record in either case: the caller's, or a default-constructed one
// when the input has none. The fallback is static so that the returned reference outlives the
// call.
const KVB_OrvaneDLL_Control_Data& searchControl(const VarSelInput& in)
{
    static const KVB_OrvaneDLL_Control_Data none;
    return in.control ? *in.control : none;
}

// The run settings common to the seeded searches. A thread count of 0 or below becomes 1, and the
// progress callback and its context travel together.
VarSelSearch::SearchRun searchRun(const VarSelInput& in)
{
    VarSelSearch::SearchRun r;
    r.seed = kSearchSeed;
    r.threads = std::max(1, in.threads);
    r.progress = in.progress;
    r.progressContext = in.progressContext;
    return r;
}

// Translates the stored parameters into the settings of the PLS searches. Centring and scaling are
// kept as plain ints and become enum values only here, so their codes must stay equal to those of
// CDataPretreat.
VarSelSearch::PlsSettings searchPls(const VarSelParms& p)
{
    VarSelSearch::PlsSettings s;
    // O-PLS gives the predictions of NIPALS PLS for one y.
    s.algorithm = p.algorithm == PLS1::PLS_OPLS ? int(PLS1::PLS_NIPALS) : p.algorithm;
    s.maxComponents = p.maxPC;
    s.center = CDataPretreat::CenterMethod(p.center);
    s.scale = CDataPretreat::ScaleMethod(p.scale);
    return s;
}

// Converts Armadillo's index type to the unsigned int vector of the outcome; order and values of
// the indices stay as the search gave them.
arma::Col<unsigned int> asIndices(const arma::uvec& v)
{
    return arma::conv_to<arma::Col<unsigned int>>::from(v);
}

// The latent variables a search may ask for on calibration parts of `rows`
// samples and p variables.
QString searchComponentCheck(int components, arma::uword rows, arma::uword p)
{
    // Centred data of n rows have rank n - 1 at most, and never more than the number of variables.
    // 20 rows and 100 variables allow 19 components, 20 rows and 8 variables allow 8. Fewer than
    // two rows give 0, so that every request is refused and the unsigned subtraction cannot wrap.
    const arma::uword most = std::min(rows >= 2 ? rows - 1 : 0, p);
    if (components < 1 || arma::uword(components) > most)
        return NodeCommandVarSel::tr("%1 latent variables were asked for; calibration sets of %2 samples and %3 "
                                     "variables allow at most %4.")
            .arg(components)
            .arg(rows)
            .arg(p)
            .arg(most);
    return QString();
}

// Size of the smallest calibration part of a cross-validation with `fold`
// segments on n samples (leave-one-out: n - 1).
arma::uword calibrationRows(arma::uword n, int cvType, int fold)
{
    // Fewer than two segments cannot split the data, so such a fold counts as leave-one-out.
    if (cvType == CV_LeaveOneOut || fold < 2)
        return n >= 1 ? n - 1 : 0;
    // More segments than samples would leave some empty, hence the cap. The largest segment has n
    // / k samples rounded up, and what remains is the smallest calibration part: 10 samples in 3
    // segments give 10 - (10 + 2) / 3 = 6, and 10 samples with a fold of 20 give 10 - 1 = 9.
    const arma::uword k = std::min<arma::uword>(arma::uword(fold), n);
    return n - (n + k - 1) / k;
}

} // namespace

// ---------------------------------------------------------------- stepwise MLR

QString NodeCommandVarSelStepMLR::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    // The general check goes first and its message wins. As in the other checkSizes methods, an
    // empty string means that the sizes are accepted.
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    if (!e.isEmpty())
        return e;
    if (n < 3)
        return tr("at least three samples are needed, the data have %1.").arg(n);
    const double alpha = getThredShold();
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(alpha >= 0.01 && alpha <= 0.99))
        return tr("the threshold is the significance level of the F test and must lie between 0.01 and 0.99, not %1.")
            .arg(alpha);
    return QString();
}

// Regresses on the first y column only. The search itself decides which variables are in, so the
// result is a list of indices in out.direct and not a value per variable to be judged later.
Result NodeCommandVarSelStepMLR::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    VarSelSearch::StepwiseMlrParameters p;
    p.alpha = getThredShold();
    VarSelSearch::StepwiseMlrResult r;
    const Result s = VarSelSearch::stepwiseMlr(*in.X, in.Y->col(0), p, searchControl(in), r);
    if (s != ResultOk) {
        out.error = r.message;
        return s;
    }
    // A search that ends without a variable is reported as an error, so out.direct is never filled
    // with an empty selection here.
    if (r.selected.is_empty()) {
        out.error = tr("no variable enters the regression at the significance level %1.").arg(p.alpha);
        return ResultError;
    }
    out.direct = asIndices(r.selected);
    return ResultOk;
}

void NodeCommandVarSelStepMLR::ReadFromXML_Content(QDomElement& content)
{
    // The base must read first: getThredShold() below has to return the threshold just loaded from
    // the file.
    NodeCommandVarSel::ReadFromXML_Content(content);
    // Earlier builds kept the significance level of entry as AlphaIn beside
    // a threshold the method did not use; such a level replaces a threshold
    // that cannot be one.
    const QDomElement old = content.firstChildElement(QStringLiteral("Parameters"));
    if (old.isNull() || !old.hasAttribute(QStringLiteral("AlphaIn")))
        return;
    bool ok = false;
    const double alpha = old.attribute(QStringLiteral("AlphaIn")).toDouble(&ok);
    const double t = getThredShold();
    // An AlphaIn of 0.05 beside a threshold of 4 makes the threshold 0.05, while a valid threshold
    // of 0.1 stays. The other three settings are passed back as they are, since setParm0 takes all
    // four together.
    if (ok && alpha >= 0.01 && alpha <= 0.99 && !(t >= 0.01 && t <= 0.99))
        setParm0(alpha, getMaxVarNum(), getForcedIn(), getForcedOut());
}

// ---------------------------------------------------------------- CARS

QString NodeCommandVarSelCarsPLS::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    if (!e.isEmpty())
        return e;
    if (p < 2)
        return tr("CARS needs at least two variables.");
    if (parms().samplings < 2)
        return tr("at least two sampling runs are needed.");
    if (parms().randSampling) {
        // The small addend makes up for binary rounding: 0.29 * 100 comes out just below 29, and
        // floor alone would count 28 samples.
        const arma::uword m = arma::uword(std::floor(parms().ratio * double(n) + 1e-9));
        // A model with maxPC components needs one sample more than that. With 20 samples, a ratio
        // of 0.5 and 10 latent variables, a run has 10 samples where 11 are needed, and the
        // command is refused.
        if (m < arma::uword(parms().maxPC) + 1)
            return tr("the sampling ratio %1 leaves %2 of the %3 samples in each run, fewer than the %4 latent "
                      "variables + 1.")
                .arg(parms().ratio)
                .arg(m)
                .arg(n)
                .arg(parms().maxPC);
    }
    // This limit holds with random sampling too, in addition to the one above.
    return searchComponentCheck(parms().maxPC, calibrationRows(n, parms().cvType, parms().fold), p);
}

// Copies the parameters into the search's own record and runs it on the first y column. CARS picks
// the variables itself, so like stepwise MLR it fills out.direct.
Result NodeCommandVarSelCarsPLS::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    VarSelSearch::CarsParameters p;
    p.pls = searchPls(parms());
    p.cvIndex = in.cvIndex;
    p.runs = parms().samplings;
    p.monteCarlo = parms().randSampling;
    p.ratio = parms().ratio;
    p.run = searchRun(in);
    VarSelSearch::CarsResult r;
    const Result s = VarSelSearch::cars(*in.X, in.Y->col(0), p, searchControl(in), r);
    if (s != ResultOk) {
        out.error = r.message;
        return s;
    }
    out.direct = asIndices(r.selected);
    return ResultOk;
}

// ---------------------------------------------------------------- Random Frog

namespace {

// The part of the size check that both Random Frog commands share; they call it only after the
// base check has accepted the data.
QString frogSizes(const NodeCommandVarSel& c, arma::uword n, arma::uword p)
{
    const VarSelParms& v = c.parms();
    // The first subset may hold all p variables but not more. The test for values below 1 comes
    // first, so only a positive number is cast to unsigned.
    if (v.initialVariables < 1 || arma::uword(v.initialVariables) > p)
        return NodeCommandVarSel::tr("the walk starts from %1 variables, the data have %2.")
            .arg(v.initialVariables)
            .arg(p);
    return searchComponentCheck(v.maxPC, calibrationRows(n, v.cvType, v.fold), p);
}

// Runs the walk for both Random Frog commands, which differ only in the classification flag. The
// result is a selection probability per variable, left in out.values for judging; no variable is
// chosen here.
Result frogValues(const NodeCommandVarSel& c, const VarSelInput& in, bool classification, VarSelOutcome& out)
{
    VarSelSearch::RandomFrogParameters p;
    p.pls = searchPls(c.parms());
    p.cvIndex = in.cvIndex;
    p.iterations = c.parms().iterations;
    p.initialVariables = c.parms().initialVariables;
    p.evaluation = c.parms().evaluation;
    p.classification = classification;
    p.run = searchRun(in);
    VarSelSearch::RandomFrogResult r;
    const Result s = VarSelSearch::randomFrog(*in.X, in.Y->col(0), p, searchControl(in), r);
    if (s != ResultOk) {
        out.error = r.message;
        return s;
    }
    // Transposed so that the variables lie along the rows, the layout the moving-window command
    // fills too.
    out.values = r.probability.t();
    return ResultOk;
}

} // namespace

QString NodeCommandVarSelRandomfrogPLS::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? frogSizes(*this, n, p) : e;
}

Result NodeCommandVarSelRandomfrogPLS::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return frogValues(*this, in, false, out);
}

QString NodeCommandVarSelRandomfrogPLSDA::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? frogSizes(*this, n, p) : e;
}

Result NodeCommandVarSelRandomfrogPLSDA::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return frogValues(*this, in, true, out);
}

// ---------------------------------------------------------------- moving-window PLS

int NodeCommandVarSelMWPLS::maxResponses() const
{
    // One class serves several node types: the two MWPLS2 types take up to 1000 y columns, the
    // others a single one. computeValues follows the actual number of columns and does not ask for
    // the type.
    const int t = GetNodeType();
    return t == NodeType::CommandVarSelMWPLS2 || t == NodeType::CommandVarSelMWPLS2DA ? 1000 : 1;
}

QString NodeCommandVarSelMWPLS::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    if (!e.isEmpty())
        return e;
    const int w = parms().windowWidth;
    // The parameter table lets these widths be stored, so the refusal has to happen here: 9
    // passes, 8 and 5 do not. It also keeps negative widths from the unsigned cast below.
    if (w < 7 || w % 2 == 0)
        return tr("the window size must be odd and at least 7, not %1.").arg(w);
    if (arma::uword(w) > p)
        return tr("the window of %1 variables is larger than the %2 variables of the data.").arg(w).arg(p);
    if (parms().maxPC < 1)
        return tr("at least one latent variable is needed.");
    return QString();
}

Result NodeCommandVarSelMWPLS::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    VarSelSearch::MovingWindowParameters p;
    p.pls = searchPls(parms());
    p.windowSize = parms().windowWidth;
    p.run = searchRun(in);
    const arma::uword q = in.Y->n_cols;
    // One row per variable and one column per y. The matrix starts uninitialised, but a failed y
    // returns at once, so it is read only after each column has been written.
    arma::mat perY(in.X->n_cols, q);
    for (arma::uword k = 0; k < q; ++k) {
        VarSelSearch::MovingWindowResult r;
        const Result s = VarSelSearch::movingWindowPls(*in.X, in.Y->col(k), p, searchControl(in), r);
        if (s != ResultOk) {
            // With several y the message names the one that failed; the columns computed before it
            // are dropped.
            out.error = q > 1 ? tr("y \"%1\": %2").arg(in.yTitles.value(int(k)), r.message) : r.message;
            return s;
        }
        // A single y needs no summary column, so its RMSE is moved out and the method ends in the
        // first pass; r is not used afterwards.
        if (q == 1) {
            out.values = std::move(r.rmse);
            return ResultOk;
        }
        perY.col(k) = r.value;
    }
    // Several y: the RMSE of each, then their root mean square, judged.
    out.values.set_size(perY.n_rows, q + 1);
    out.values.head_cols(q) = perY;
    // The mean runs along each row, so every variable gets one figure over all y. RMSE values of 3
    // and 4 give sqrt((9 + 16) / 2), about 3.54. With two y the table has three columns, the
    // summary last.
    out.values.col(q) = arma::sqrt(arma::mean(arma::square(perY), 1));
    return ResultOk;
}

// ---------------------------------------------------------------- MIA

namespace {

QString miaSizes(const NodeCommandVarSel& c, arma::uword p)
{
    const VarSelParms& v = c.parms();
    if (v.samplings < 2)
        return NodeCommandVarSel::tr("at least two runs are needed.");
    // A run must leave out at least one variable: if it took all p, no run would exist without a
    // given variable to compare with. 50 variables therefore allow 1 to 49 per run.
    if (v.variablesPerRun < 1 || arma::uword(v.variablesPerRun) >= p)
        return NodeCommandVarSel::tr("each run takes %1 variables; the %2 variables of the data allow 1 to %3.")
            .arg(v.variablesPerRun)
            .arg(p)
            .arg(p >= 1 ? p - 1 : 0);
    return QString();
}

// Shared by the SVC and SVR commands, which pass their own libsvm record and the flag that decides
// what evaluation code 1 means. The record comes from miaSvmRecord() with null weight pointers, so
// copying it shares no memory.
Result miaValues(const NodeCommandVarSel& c, const svm_parameter& svm, bool classification, const VarSelInput& in,
                 VarSelOutcome& out)
{
    const VarSelParms& v = c.parms();
    VarSelSearch::MiaParameters p;
    p.svm = svm;
    p.center = CDataPretreat::CenterMethod(v.center);
    p.scale = CDataPretreat::ScaleMethod(v.scale);
    p.cvIndex = in.cvIndex;
    p.runs = v.samplings;
    p.variablesPerRun = v.variablesPerRun;
    // The dialogs' codes: 0 the margin; 1 the accuracy (SVC) or the RMSE (SVR).
    p.criterion = v.evaluation == 0 ? VarSelSearch::MiaParameters::Margin
                  : classification  ? VarSelSearch::MiaParameters::Accuracy
                                    : VarSelSearch::MiaParameters::Rmse;
    p.run = searchRun(in);
    VarSelSearch::MiaResult r;
    const Result s = VarSelSearch::mia(*in.X, in.Y->col(0), p, searchControl(in), r);
    if (s != ResultOk) {
        out.error = r.message;
        return s;
    }
    // One p-value per variable, turned so that the variables lie along the rows; the selection
    // itself is not made here.
    out.values = r.pValue.t();
    return ResultOk;
}

} // namespace

QString NodeCommandVarSelMIA4SVC::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? miaSizes(*this, p) : e;
}

Result NodeCommandVarSelMIA4SVC::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return miaValues(*this, getSvmParameter(), true, in, out);
}

QString NodeCommandVarSelMIA4SVR::checkSizes(arma::uword n, arma::uword p, arma::uword q) const
{
    QString e = NodeCommandVarSel::checkSizes(n, p, q);
    return e.isEmpty() ? miaSizes(*this, p) : e;
}

Result NodeCommandVarSelMIA4SVR::computeValues(const VarSelInput& in, VarSelOutcome& out)
{
    return miaValues(*this, getSvmParameter(), false, in, out);
}

} // namespace Interfaces
} // namespace KVB
