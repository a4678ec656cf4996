/*
 * Keeps O-PLS and O-PLS-DA models as named matrices, publishes their fit as tables and plots, and
 * predicts new samples from the kept matrices. The setters store the state before building the
 * tables; the discriminant one runs the plain setter first, then adds classes, class tables and
 * its own plots. oplsModel is the single way back from stored matrices to an algorithm result:
 * both the check on reading a file and prediction go through it. The "Model" entry holds the
 * counts that the other entries' shapes are checked against.
 */
#include "nodes/models/NodeModelOPLS.h"

#include <QCoreApplication>

#include "algorithms/models/PlsDa.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/results/ModelResultPlots.h"
#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeTypes.h"

namespace KVB {
namespace Interfaces {

namespace {

// Finds the folder or makes it, so when setOplsDaModel asks again it gets the folder that
// setOplsModel filled and the class tables land beside the others.
NodeBase* oplsFolder(NodeBase* model, int type)
{
    NodeBase* f = model->GetSubNode(type, false);
    return f ? f : ModelResultNodes::addFolder(model, type);
}

} // namespace

NodeModelOPLS::NodeModelOPLS(const QString& name, NodeBase* parent)
    : NodeModelKept(name, parent)
{
}

// Also serves as the first half of setOplsDaModel. Where the two kinds of model differ, the
// virtual GetNodeType() decides which tables are added and whether the plots are built here.
void NodeModelOPLS::setOplsModel(const OPLS::OplsResult& r, const NodeMatrix& train, const QString& yTitle,
                                 const NodeBatchTreatment* batch)
{
    adoptSources(train, batch);
    m_yNames = QStringList{yTitle};
    keepScaler(QStringLiteral("X"), r.xScaler);
    keepScaler(QStringLiteral("Y"), r.yScaler);
    keep(QStringLiteral("WPredictive"), arma::mat(r.wPredictive));
    keep(QStringLiteral("QPredictive"), arma::mat(r.qPredictive));
    keep(QStringLiteral("WOrthogonal"), r.wOrthogonal);
    keep(QStringLiteral("POrthogonal"), r.pOrthogonal);
    // Three counts share one 1 x 3 matrix and are read back by position: components at 0,
    // calibration samples at 1, suggested components at 2. Changing the order would misread saved
    // models.
    keep(QStringLiteral("Model"), arma::mat{double(r.components), double(r.nCalibration), double(r.suggestedComponents)});

    // A counts the predictive component together with the orthogonal ones, so A = 3 means three
    // models but two orthogonal components, hence the A - 1 in the orthogonal titles and tables.
    const int n = int(r.tPredictive.n_rows), p = int(r.wPredictive.n_elem), A = r.components;
    const ResultRows samples = ModelResultNodes::sampleRows(train, n);
    const QStringList vars = ModelResultNodes::variableNames(train, p);
    // Model j: the predictive component and j orthogonal ones.
    const QStringList models = modelTitles(A);
    // Row titles for tables that start with a row for no component at all; these have A + 1 rows,
    // against A for the tables titled by models.
    QStringList models0{QStringLiteral("PC 0")};
    models0 << models;
    const QStringList orth = numberedTitles(QStringLiteral("Orthogonal %1"), A - 1);
    QStringList varsIntercept = vars;
    varsIntercept << QStringLiteral("Intercept");
    const QStringList one{QStringLiteral("Value")}, ys{yTitle};
    QStringList levels;
    // A significance of 0.05 becomes the row title "5%".
    for (double a : ModelStats::kSignificance)
        levels << QStringLiteral("%1%").arg(100.0 * a);
    auto add = [](NodeBase* f, const char* tag, const arma::mat& m, const ResultRows& rows, const QStringList& cols) {
        ModelResultNodes::addMatrix(f, QString::fromLatin1(tag), m, rows, cols);
    };
    // A column with a leading zero-component row.
    auto withZero = [](double first, const arma::vec& v) {
        // With first = 0 and v = (40, 60) the column is (0, 40, 60), matching the titles in
        // models0. Explained variances start at 0, residual ones at the variance before any
        // component.
        arma::vec out(v.n_elem + 1);
        out[0] = first;
        out.tail(v.n_elem) = v;
        return arma::mat(out);
    };

    // Looked up by tag as well as type, because the "Orthogonal" folder below has the same type.
    NodeBase* overview = GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"));
    if (!overview)
        overview = ModelResultNodes::addFolder(this, NodeType::FolderOverview, QStringLiteral("Overview"));
    add(overview, "Prediction Diagnostics", r.diagnostics, models, ModelResultNodes::diagnosticNames());

    // The orthogonal components on their own: what each adds to the fit.
    if (A > 1) {
        NodeBase* o = ModelResultNodes::addFolder(this, NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        o->SetName(QStringLiteral("Orthogonal"));
        // r2xOrthogonal and r2y run over the models cumulatively, so their differences are what
        // each further component adds. An r2y of (0.70, 0.78, 0.80) gives 0.08 and 0.02, one value
        // for each of the A - 1 orthogonal components.
        add(o, "R2X", arma::diff(r.r2xOrthogonal), orth, {QStringLiteral("R2X")});
        add(o, "R2Y", arma::diff(r.r2y), orth, {QStringLiteral("R2Y")});
        add(o, "X Loadings", r.pOrthogonal, vars, orth);
        // Orthogonal scores are uncorrelated with y (y'X w_o = 0 for every
        // w_o orthogonal to w = X'y / |X'y|), so their y loadings vanish.
        add(o, "Y Loadings", arma::zeros(A - 1, 1), orth, ys);
        add(o, "X Scores", r.tOrthogonal, samples, orth);
        if (r.crossValidated)
            add(o, "X Scores Validation", r.tOrthogonalCV, samples, orth);
        // Zero for the same reason (see OPLS::fitOpls): no y variation lies
        // along an orthogonal component.
        add(o, "Y Scores", r.yScoresOrthogonal, samples, orth);
        add(o, "Orthogonal Weights", r.wOrthogonal, vars, orth);
    }

    NodeBase* res = oplsFolder(this, NodeType::FolderResults);
    // The columns are the p variables and then the intercept, so this table needs the longer title
    // list.
    add(res, "Beta Coefficients", r.coefficients, models, varsIntercept);
    add(res, "CovTX", r.sPlotCovariance, vars, models);
    add(res, "CorrTX", r.sPlotCorrelation, vars, models);
    add(res, "Hotelling T2", r.t2, samples, models);
    if (r.crossValidated)
        add(res, "Hotelling T2 Validation", r.t2CV, samples, models);
    add(res, "Hotelling T2 Limits", r.t2Limits, levels, models);
    add(res, "Loading Weights", arma::mat(r.wPredictive), vars, {QStringLiteral("PC1")});
    if (r.crossValidated)
        add(res, "Q2Y", arma::mat(r.q2y), models, {QStringLiteral("Q2Y")});
    // Three columns side by side, one row per model: the predictive share, the orthogonal share
    // and the total.
    add(res, "R2X", arma::join_rows(r.r2xPredictive, r.r2xOrthogonal, r.r2x), models,
        {QStringLiteral("Predictive"), QStringLiteral("Orthogonal"), QStringLiteral("Total")});
    add(res, "R2Y", arma::mat(r.r2y), models, {QStringLiteral("R2Y")});
    add(res, "SR", r.selectivityRatio, models, vars);
    add(res, "Sample Leverage", r.leverage, samples, models);
    add(res, "Variable Leverage", r.variableLeverage, models, vars);
    add(res, "VIP", r.vip, models, vars);
    add(res, "Wstar", r.wStar, vars, models);
    add(res, "X Means", arma::mat(r.xScaler.center()), one, vars);
    add(res, "X Weights", arma::mat(r.xScaler.factor()), one, vars);
    add(res, "Y Means", arma::mat(r.yScaler.center()), one, ys);
    // The O-PLS list names the y scaling; the O-PLS-DA list does not.
    if (GetNodeType() == NodeType::ModelOPLS)
        add(res, "Y Weights", arma::mat(r.yScaler.factor()), one, ys);
    add(res, "X Loadings", r.pPredictive, vars, models);
    add(res, "Y Loadings", arma::mat(r.qPredictive), models, ys);
    add(res, "X Scores", r.tPredictive, samples, models);
    add(res, "Y Scores", r.yScores, samples, models);

    // Validation: variance, held-out scores, residuals and predictions.
    NodeBase* val = oplsFolder(this, NodeType::FolderValidation);
    // Divisors for the mean squares: nd per sample, np per cell of X. The lower bound of 1 avoids
    // dividing by zero when there are no samples or variables.
    const double nd = double(std::max(n, 1)), np = nd * double(std::max(p, 1));
    // Fit plus residual gives the reference y back. Any model would do, so the first column is
    // used.
    const arma::vec y = r.yFit.col(0) + r.yResiduals.col(0);
    const arma::vec yp = arma::vectorise(r.yScaler.apply(arma::mat(y)));
    // Residuals are in the units of y, while the variances are taken on preprocessed y. A residual
    // is a difference, so centring drops out and the factor alone converts it: with a factor of
    // 0.5 a residual of 4 becomes 2 and its square 4. No stored factor means no scaling.
    const double fy = r.yScaler.factor().is_empty() ? 1.0 : r.yScaler.factor()[0];
    const arma::vec yRow2 = arma::square(yp);
    const arma::mat ySampleRes = arma::square(r.yResiduals * fy);
    // Percentage of each sample's squared preprocessed y that a model explains. For y = 2 a
    // residual of 1 gives 100 * (1 - 1/4) = 75, and a residual of 3 gives -125, so values below
    // zero are possible. A sample whose preprocessed y is 0 has nothing to explain and gets NaN
    // instead of a division by zero.
    auto yExplained = [&](const arma::mat& res2) {
        arma::mat e = res2;
        for (arma::uword i = 0; i < e.n_rows; ++i)
            e.row(i) = yRow2[i] > 0 ? arma::rowvec(100.0 * (1.0 - res2.row(i) / yRow2[i]))
                                    : arma::rowvec(res2.n_cols, arma::fill::value(arma::datum::nan));
        return e;
    };
    // The sum of squares left when no component is used; divided by nd it heads the y residual
    // tables.
    const double yy = arma::dot(yp, yp);
    // Summing down the samples gives one mean square per model, turned into a column for withZero.
    const arma::vec yTotalRes = arma::sum(ySampleRes, 0).t() / nd;
    // Per-variable explained X with a first row of no component, like the
    // other explained tables.
    auto zeroRowFirst = [](const arma::mat& m) { return arma::mat(arma::join_cols(arma::zeros(1, m.n_cols), m)); };
    add(val, "Explained X Total Variance", withZero(0.0, 100.0 * r.r2x), models0, one);
    // The cross-validated totals go in under models0 without withZero, as they bring their own row
    // for no component; the per-variable table below does need one added.
    if (r.xCrossValidated)
        add(val, "Explained X Total Validation Variance", arma::mat(r.xCVTotalExplained), models0, one);
    add(val, "Explained X Variable Variance", zeroRowFirst(r.xVariableExplained), models0, vars);
    if (r.xCrossValidated)
        add(val, "Explained X Variable Validation Variance", zeroRowFirst(r.xCVVariableExplained), models0, vars);
    add(val, "Explained X Sample Variance", r.xSampleExplained, samples, models);
    if (r.xCrossValidated)
        add(val, "Explained X Sample Validation Variance", r.xCVSampleExplained, samples, models);
    add(val, "Explained Y Total Variance", withZero(0.0, 100.0 * r.r2y), models0, one);
    // With a single y the per-variable figures equal the total ones, so the same column is stored
    // under the y title.
    add(val, "Explained Y Variable Variance", withZero(0.0, 100.0 * r.r2y), models0, ys);
    add(val, "Explained Y Sample Variance", yExplained(ySampleRes), samples, models);
    // Declared outside the block because the validation residual tables further down use it again.
    // It stays empty without cross-validation.
    arma::mat ySampleResCV;
    if (r.crossValidated) {
        ySampleResCV = arma::square(r.yCVResiduals * fy);
        add(val, "Explained Y Total Validation Variance", withZero(0.0, 100.0 * r.q2y), models0, one);
        add(val, "Explained Y Variable Validation Variance", withZero(0.0, 100.0 * r.q2y), models0, ys);
        add(val, "Explained Y Sample Validation Variance", yExplained(ySampleResCV), samples, models);
    }
    // The RMS errors are in the O-PLS list only.
    if (GetNodeType() == NodeType::ModelOPLS) {
        add(val, "RMS Error of Calibration", arma::mat(r.rmsec), models, ys);
        if (r.crossValidated)
            add(val, "RMS Error of Validation", arma::mat(r.rmsecv), models, ys);
    }
    if (r.crossValidated) {
        add(val, "Test Sample Scores", r.tPredictiveCV, samples, models);
        add(val, "Test Sample Leverage", r.leverageCV, samples, models);
    }
    // Mean squared residual per cell of X. With 10 samples and 4 variables np is 40, so squared
    // residuals adding up to 20 give 0.5. The first row is the whole sum of squares over the same
    // np, which keeps the rows comparable.
    add(val, "X Total Residuals", withZero(r.xSumSquares / np, arma::vec(arma::sum(r.xSampleQ, 0).t() / np)), models0, one);
    add(val, "X Variable Residuals", r.xVariableResidualVar, models, vars);
    add(val, "X Sample Residuals", r.xSampleResidualVar, samples, models);
    add(val, "X DModX", r.xDModX, samples, models);
    add(val, "X Sample Q Residuals", r.xSampleQ, samples, models);
    if (r.xCrossValidated) {
        add(val, "X Total Validation Residuals", arma::mat(r.xCVTotalResidualVar), models0, one);
        add(val, "X Variable Validation Residuals", r.xCVVariableResidualVar, models, vars);
        add(val, "X Sample Validation Residuals", r.xCVSampleResidualVar, samples, models);
        add(val, "X DModX Validation", r.xCVDModX, samples, models);
        add(val, "X Sample Validation Q Residuals", r.xCVSampleQ, samples, models);
    }
    add(val, "Y Residuals", r.yResiduals, samples, models);
    if (r.crossValidated)
        add(val, "Y Validation Residuals", r.yCVResiduals, samples, models);
    add(val, "Y Studentized Residuals", r.yStudentized, samples, models);
    if (r.crossValidated)
        add(val, "Y Studentized Validation Residuals", r.yCVStudentized, samples, models);
    add(val, "Y DModY", r.yDModY, samples, models);
    if (r.crossValidated)
        add(val, "Y DModY Validation", r.yCVDModY, samples, models);
    add(val, "Y Total Residuals", withZero(yy / nd, yTotalRes), models0, one);
    add(val, "Y Variable Residuals", withZero(yy / nd, yTotalRes), models0, ys);
    add(val, "Y Sample Residuals", ySampleRes, samples, models);
    if (r.crossValidated) {
        const arma::vec cvTotal = arma::sum(ySampleResCV, 0).t() / nd;
        add(val, "Y Total Validation Residuals", withZero(yy / nd, cvTotal), models0, one);
        add(val, "Y Variable Validation Residuals", withZero(yy / nd, cvTotal), models0, ys);
        add(val, "Y Sample Validation Residuals", ySampleResCV, samples, models);
    }
    add(val, "Y Predicted Calibration", r.yFit, samples, models);
    if (r.crossValidated)
        add(val, "Y Predicted Validation", r.yCV, samples, models);
    // Absolute errors in the original units of y, unlike the squared residuals above, which are in
    // preprocessed units.
    add(val, "Y Predicted Error Calibration", arma::abs(r.yResiduals), samples, models);
    if (r.crossValidated)
        add(val, "Y Predicted Error Validation", arma::abs(r.yCVResiduals), samples, models);

    // The plots of a plain O-PLS model; O-PLS-DA builds its own after its
    // class results.
    if (GetNodeType() == NodeType::ModelOPLS)
        ModelResultPlots::buildOpls(this, false);
}

// A = 3 gives "PC1", "PC1 + 1" and "PC1 + 2"; the number counts orthogonal components, not models.
QStringList NodeModelOPLS::modelTitles(int A)
{
    QStringList models;
    for (int j = 0; j < A; ++j)
        models << (j == 0 ? QStringLiteral("PC1") : QStringLiteral("PC1 + %1").arg(j));
    return models;
}

// Returns 0 when no model is kept, a count that oplsModel does not accept for a real one.
int NodeModelOPLS::getComponents() const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    return m.n_elem == 3 ? int(m[0]) : 0;
}

// Returns -1 both when no model is kept and when the fit made no suggestion, since -1 is also the
// stored value for none.
int NodeModelOPLS::getSuggestedPC() const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    return m.n_elem == 3 ? int(m[2]) : -1;
}

// Rebuilds what prediction needs from the kept matrices, or returns false if any part is missing
// or does not fit. On false r may be partly filled, as the scalers are restored during the checks,
// so callers must not use it.
bool NodeModelOPLS::oplsModel(OPLS::OplsResult& r) const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    const arma::mat w = kept(QStringLiteral("WPredictive"));
    const arma::mat q = kept(QStringLiteral("QPredictive"));
    const arma::mat wo = kept(QStringLiteral("WOrthogonal"));
    const arma::mat po = kept(QStringLiteral("POrthogonal"));
    // Components, calibration samples and the suggested number of
    // components (-1: none), each a whole number.
    if (m.n_elem != 3 || !m.is_finite() || m[0] < 1 || m[0] > 1e6 || m[0] != std::floor(m[0]) || m[1] < 0
        || m[1] > 1e15 || m[1] != std::floor(m[1]) || m[2] < -1 || m[2] > 1e6 || m[2] != std::floor(m[2]))
        return false;
    // The conversions come after the range check, since converting NaN or a negative number to an
    // unsigned type is undefined. The weight vector sets p, and the later shapes are measured
    // against it.
    const arma::uword A = arma::uword(m[0]), p = w.n_elem;
    if (p == 0 || w.n_cols > 1 || !w.is_finite() || q.n_elem != A || !q.is_finite())
        return false;
    // For A = 3 and p = 100 both matrices must be 100 x 2. A model with one component has no
    // orthogonal part, so whatever is stored for it is not looked at.
    if (A > 1 && (wo.n_rows != p || wo.n_cols != A - 1 || po.n_rows != p || po.n_cols != A - 1 || !wo.is_finite()
                  || !po.is_finite()))
        return false;
    // The centres must be there and have the right length, p for X and one for y, besides each
    // scaler restoring without error.
    if (!keptScaler(QStringLiteral("X"), r.xScaler) || r.xScaler.center().n_elem != p
        || !keptScaler(QStringLiteral("Y"), r.yScaler) || r.yScaler.center().n_elem != 1)
        return false;
    r.components = int(A);
    r.nCalibration = arma::uword(m[1]);
    r.suggestedComponents = int(m[2]);
    r.wPredictive = arma::vectorise(w);
    r.qPredictive = arma::vectorise(q);
    // With one component the matrices get p rows and no columns, so their row count still agrees
    // with the weights.
    r.wOrthogonal = A > 1 ? wo : arma::mat(p, 0);
    r.pOrthogonal = A > 1 ? po : arma::mat(p, 0);
    r.status = ResultOk;
    return true;
}

// Called while a file is read, with the new state already in place. The rebuilt model is thrown
// away; what counts is whether it could be made.
QString NodeModelOPLS::stateError() const
{
    OPLS::OplsResult r;
    return oplsModel(r) ? QString() : tr("the O-PLS model is incomplete");
}

// The model is rebuilt from the kept state at each call, so there is no second copy to keep in
// step.
int NodeModelOPLS::predictOpls(const arma::mat& Xnew, OPLS::OplsPrediction& out, QString& message) const
{
    OPLS::OplsResult r;
    if (!oplsModel(r)) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeModelOPLS", "The model holds no O-PLS factors.");
        return ResultError;
    }
    return OPLS::predictOpls(r, Xnew, out, message);
}

// ---------------------------------------------------------------- O-PLS-DA

NodeModelOPLSDA::NodeModelOPLSDA(const QString& name, NodeBase* parent)
    : NodeModelOPLS(name, parent)
{
}

// setOplsModel must run first: it writes the "Model" entry changed below and the folders the class
// tables go into. The plots wait until those tables exist.
void NodeModelOPLSDA::setOplsDaModel(const OPLS::OplsDaResult& r, const NodeMatrix& train, const QString& classTitle,
                                     const NodeBatchTreatment* batch)
{
    setOplsModel(r.opls, train, classTitle, batch);
    keep(QStringLiteral("Classes"), arma::mat(r.classes));
    // The suggested number of components is replaced by the one from the discriminant result. kept
    // returns a copy, so the changed matrix has to be stored again to take effect.
    arma::mat m = kept(QStringLiteral("Model"));
    m[2] = r.suggestedComponents;
    keep(QStringLiteral("Model"), m);
    const ResultRows samples = ModelResultNodes::sampleRows(train, int(r.opls.tPredictive.n_rows));
    const QStringList models = modelTitles(r.opls.components);
    addDiscriminantSummary(oplsFolder(this, NodeType::FolderResults), oplsFolder(this, NodeType::FolderValidation),
                           r.calibration, r.validation, samples, models, r.classes);
    ModelResultPlots::buildOpls(this, true);
}

arma::vec NodeModelOPLSDA::getClasses() const
{
    const arma::mat c = kept(QStringLiteral("Classes"));
    return c.is_empty() ? arma::vec() : arma::vectorise(c);
}

// The O-PLS part is checked first and its message wins; after that at least two finite class
// values are required.
QString NodeModelOPLSDA::stateError() const
{
    const QString base = NodeModelOPLS::stateError();
    if (!base.isEmpty())
        return base;
    const arma::mat c = kept(QStringLiteral("Classes"));
    return c.n_elem >= 2 && c.is_finite() ? QString() : tr("the O-PLS-DA classes are missing");
}

int NodeModelOPLSDA::predictClasses(const arma::mat& Xnew, arma::mat& classes, QString& message) const
{
    OPLS::OplsPrediction out;
    const int code = predictOpls(Xnew, out, message);
    if (code != ResultOk)
        return code;
    // classify also fills a set of scores, which this method drops; callers get the classes alone.
    std::vector<arma::mat> scores;
    PLSDA::classify(out.yPredicted, getClasses(), false, classes, scores);
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
