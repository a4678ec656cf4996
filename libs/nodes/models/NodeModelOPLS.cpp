#include "nodes/models/NodeModelOPLS.h"

#include "algorithms/models/PlsDa.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

namespace {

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
    keep(QStringLiteral("Model"), arma::mat{double(r.components), double(r.nCalibration), double(r.suggestedComponents)});

    const int n = int(r.tPredictive.n_rows), p = int(r.wPredictive.n_elem), A = r.components;
    const QStringList samples = ModelResultNodes::sampleNames(train, n);
    const QStringList vars = ModelResultNodes::variableNames(train, p);
    // Model j: the predictive component and j orthogonal ones.
    QStringList models;
    for (int j = 0; j < A; ++j)
        models << (j == 0 ? QStringLiteral("PC1") : QStringLiteral("PC1 + %1").arg(j));
    const QStringList orth = numberedTitles(QStringLiteral("Orthogonal %1"), A - 1);
    QStringList varsIntercept = vars;
    varsIntercept << QStringLiteral("Intercept");

    NodeBase* overview = GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"));
    if (!overview)
        overview = ModelResultNodes::addFolder(this, NodeType::FolderOverview, QStringLiteral("Overview"));
    ModelResultNodes::addMatrix(overview, QStringLiteral("Prediction Diagnostics"), r.diagnostics, models,
                                ModelResultNodes::diagnosticNames());
    ModelResultNodes::addMatrix(overview, QStringLiteral("R2X"),
                                arma::join_rows(r.r2xPredictive, r.r2xOrthogonal, r.r2x), models,
                                {QStringLiteral("Predictive"), QStringLiteral("Orthogonal"), QStringLiteral("Total")});
    ModelResultNodes::addMatrix(overview, QStringLiteral("R2Y"), arma::mat(r.r2y), models, {QStringLiteral("R2Y")});
    if (r.crossValidated)
        ModelResultNodes::addMatrix(overview, QStringLiteral("Q2Y"), arma::mat(r.q2y), models, {QStringLiteral("Q2Y")});

    NodeBase* res = oplsFolder(this, NodeType::FolderResults);
    ModelResultNodes::addMatrix(res, QStringLiteral("Beta Coefficients"), r.coefficients, models, varsIntercept);
    ModelResultNodes::addMatrix(res, QStringLiteral("X Scores"), r.tPredictive, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("X Loadings"), r.pPredictive, vars, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("Y Loadings"), arma::mat(r.qPredictive), models, {yTitle});
    ModelResultNodes::addMatrix(res, QStringLiteral("Loading Weights"), arma::mat(r.wPredictive), vars,
                                {QStringLiteral("PC1")});
    ModelResultNodes::addMatrix(res, QStringLiteral("Hotelling T2"), r.t2, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("Hotelling T2 Limits"), r.t2Limits, {}, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("Sample Leverage"), r.leverage, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("X Sample Q Residuals"), r.xSampleQ, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("X Sample Residuals"), r.xSampleResidualVar, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("Explained X Sample Variance"), r.xSampleExplained, samples, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("X Variable Residuals"), r.xVariableResidualVar, models, vars);
    ModelResultNodes::addMatrix(res, QStringLiteral("S-Plot Covariance"), r.sPlotCovariance, vars, models);
    ModelResultNodes::addMatrix(res, QStringLiteral("S-Plot Correlation"), r.sPlotCorrelation, vars, models);
    if (A > 1) {
        NodeBase* o = ModelResultNodes::addFolder(res, NodeType::FolderResultGroup, QStringLiteral("Orthogonal"));
        o->SetName(QStringLiteral("Orthogonal"));
        ModelResultNodes::addMatrix(o, QStringLiteral("Orthogonal Scores"), r.tOrthogonal, samples, orth);
        ModelResultNodes::addMatrix(o, QStringLiteral("Orthogonal Loadings"), r.pOrthogonal, vars, orth);
        ModelResultNodes::addMatrix(o, QStringLiteral("Orthogonal Weights"), r.wOrthogonal, vars, orth);
    }

    NodeBase* val = oplsFolder(this, NodeType::FolderValidation);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Calibration"), r.yFit, samples, models);
    ModelResultNodes::addMatrix(val, QStringLiteral("Y Residuals"), r.yResiduals, samples, models);
    if (r.crossValidated) {
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Predicted Validation"), r.yCV, samples, models);
        ModelResultNodes::addMatrix(val, QStringLiteral("Y Validation Residuals"), r.yCVResiduals, samples, models);
    }
}

int NodeModelOPLS::getComponents() const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    return m.n_elem == 3 ? int(m[0]) : 0;
}

int NodeModelOPLS::getSuggestedPC() const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    return m.n_elem == 3 ? int(m[2]) : -1;
}

bool NodeModelOPLS::oplsModel(OPLS::OplsResult& r) const
{
    const arma::mat m = kept(QStringLiteral("Model"));
    const arma::mat w = kept(QStringLiteral("WPredictive"));
    const arma::mat q = kept(QStringLiteral("QPredictive"));
    const arma::mat wo = kept(QStringLiteral("WOrthogonal"));
    const arma::mat po = kept(QStringLiteral("POrthogonal"));
    if (m.n_elem != 3 || !m.is_finite() || m[0] < 1 || m[0] > 1e6 || m[0] != std::floor(m[0]))
        return false;
    const arma::uword A = arma::uword(m[0]), p = w.n_elem;
    if (p == 0 || w.n_cols > 1 || !w.is_finite() || q.n_elem != A || !q.is_finite())
        return false;
    if (A > 1 && (wo.n_rows != p || wo.n_cols != A - 1 || po.n_rows != p || po.n_cols != A - 1 || !wo.is_finite()
                  || !po.is_finite()))
        return false;
    if (!keptScaler(QStringLiteral("X"), r.xScaler) || r.xScaler.center().n_elem != p
        || !keptScaler(QStringLiteral("Y"), r.yScaler) || r.yScaler.center().n_elem != 1)
        return false;
    r.components = int(A);
    r.nCalibration = arma::uword(std::max(0.0, m[1]));
    r.suggestedComponents = int(m[2]);
    r.wPredictive = arma::vectorise(w);
    r.qPredictive = arma::vectorise(q);
    r.wOrthogonal = A > 1 ? wo : arma::mat(p, 0);
    r.pOrthogonal = A > 1 ? po : arma::mat(p, 0);
    r.status = ResultOk;
    return true;
}

QString NodeModelOPLS::stateError() const
{
    OPLS::OplsResult r;
    return oplsModel(r) ? QString() : QStringLiteral("the O-PLS model is incomplete");
}

int NodeModelOPLS::predictOpls(const arma::mat& Xnew, OPLS::OplsPrediction& out, QString& message) const
{
    OPLS::OplsResult r;
    if (!oplsModel(r)) {
        message = QStringLiteral("The model holds no O-PLS factors.");
        return ResultError;
    }
    return OPLS::predictOpls(r, Xnew, out, message);
}

// ---------------------------------------------------------------- O-PLS-DA

NodeModelOPLSDA::NodeModelOPLSDA(const QString& name, NodeBase* parent)
    : NodeModelOPLS(name, parent)
{
}

void NodeModelOPLSDA::setOplsDaModel(const OPLS::OplsDaResult& r, const NodeMatrix& train, const QString& classTitle,
                                     const NodeBatchTreatment* batch)
{
    setOplsModel(r.opls, train, classTitle, batch);
    keep(QStringLiteral("Classes"), arma::mat(r.classes));
    arma::mat m = kept(QStringLiteral("Model"));
    m[2] = r.suggestedComponents;
    keep(QStringLiteral("Model"), m);
    const QStringList samples = ModelResultNodes::sampleNames(train, int(r.opls.tPredictive.n_rows));
    QStringList models;
    for (int j = 0; j < r.opls.components; ++j)
        models << (j == 0 ? QStringLiteral("PC1") : QStringLiteral("PC1 + %1").arg(j));
    addClassSummary(oplsFolder(this, NodeType::FolderResults), QString(), r.calibration, samples, models, r.classes);
    addClassSummary(oplsFolder(this, NodeType::FolderValidation), QStringLiteral(" Validation"), r.validation, samples,
                    models, r.classes);
}

arma::vec NodeModelOPLSDA::getClasses() const
{
    const arma::mat c = kept(QStringLiteral("Classes"));
    return c.is_empty() ? arma::vec() : arma::vectorise(c);
}

QString NodeModelOPLSDA::stateError() const
{
    const QString base = NodeModelOPLS::stateError();
    if (!base.isEmpty())
        return base;
    const arma::mat c = kept(QStringLiteral("Classes"));
    return c.n_elem >= 2 && c.is_finite() ? QString() : QStringLiteral("the O-PLS-DA classes are missing");
}

int NodeModelOPLSDA::predictClasses(const arma::mat& Xnew, arma::mat& classes, QString& message) const
{
    OPLS::OplsPrediction out;
    const int code = predictOpls(Xnew, out, message);
    if (code != ResultOk)
        return code;
    std::vector<arma::mat> scores;
    PLSDA::classify(out.yPredicted, getClasses(), false, classes, scores);
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
