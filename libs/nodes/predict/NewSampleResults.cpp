#include "nodes/predict/NewSampleResults.h"

#include <QCoreApplication>

#include <cmath>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/Opls.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelSVM.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"

namespace KVB {
namespace Interfaces {

namespace NewSampleBuild {

using Kind = NewSampleResults::Kind;

QStringList componentNames(int from, int A)
{
    QStringList out;
    for (int a = from; a <= A; ++a)
        out << QStringLiteral("PC %1").arg(a);
    return out;
}

// One name per response and component count, response fastest (as the
// model's own matrices).
QStringList blockNames(int A, const QStringList& responses)
{
    QStringList out;
    for (int a = 1; a <= A; ++a)
        for (const QString& y : responses)
            out << (responses.size() == 1 ? QStringLiteral("PC %1").arg(a) : QStringLiteral("PC %1 (%2)").arg(a).arg(y));
    return out;
}

// Columns j, j + m, j + 2m, ... of a block matrix.
arma::mat responseColumns(const arma::mat& blocks, arma::uword j, arma::uword m)
{
    arma::mat out(blocks.n_rows, m ? blocks.n_cols / m : 0);
    for (arma::uword c = 0; c < out.n_cols; ++c)
        out.col(c) = blocks.col(j + m * c);
    return out;
}

// The reference values titled like names among the samples' Y columns;
// empty unless every name is there with finite values.
arma::mat referenceOf(const NodeMatrix& samples, const QStringList& names)
{
    if (names.isEmpty())
        return arma::mat();
    const arma::mat& allY = *samples.getY();
    const QVector<QString>& titles = samples.getY_Title();
    arma::mat Y(allY.n_rows, arma::uword(names.size()));
    for (int j = 0; j < names.size(); ++j) {
        const int c = titles.indexOf(names.at(j));
        if (c < 0 || arma::uword(c) >= allY.n_cols)
            return arma::mat();
        Y.col(arma::uword(j)) = allY.col(arma::uword(c));
    }
    return Y.is_finite() ? Y : arma::mat();
}

NodeNewSampleResult* makeNode(Kind kind, bool validation)
{
    switch (kind) {
    case Kind::PCR: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPCRValidation) : new NodeModelPCRPrediction;
    case Kind::PLS: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPLSValidation) : new NodeModelPLSPrediction;
    case Kind::PLS2: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPLS2Validation) : new NodeModelPLS2Prediction;
    case Kind::PLSDA: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPLSDAValidation) : new NodeModelPLSDAPrediction;
    case Kind::PLS2DA: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPLS2DAValidation) : new NodeModelPLS2DAPrediction;
    case Kind::PCAMD: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelPCAMDValidation) : new NodeModelPCAMDPrediction;
    case Kind::OPLS: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelOPLSValidation) : new NodeModelOPLSPrediction;
    case Kind::OPLSDA: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelOPLSDAValidation) : new NodeModelOPLSDAPrediction;
    case Kind::SVC: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelSVCValidation) : new NodeModelSVCPrediction;
    case Kind::SVR: return validation ? static_cast<NodeNewSampleResult*>(new NodeModelSVRValidation) : new NodeModelSVRPrediction;
    case Kind::Unsupported: break;
    }
    return nullptr;
}

// The folders of a result node and the matrices put into them.
struct Builder
{
    NodeNewSampleResult* node = nullptr;
    const NodeModelX* model = nullptr;
    NodeBase* overview = nullptr;
    NodeBase* results = nullptr;
    NodeBase* calibration = nullptr;   // the validation folder: the model's calibration matrices
    NodeBase* plots = nullptr;
    QStringList samples;               // names of the new samples
    int A = 0;
    bool orth = false;

    NodeBase* folder(int type, const QString& tag = QString())
    {
        auto* f = new NodeFolder(type, NodeFolder::defaultName(type));
        f->SetTag(tag);
        node->PushBackChildNode(f);
        return f;
    }

    static NodeMatrix* add(NodeBase* f, const QString& tag, const arma::mat& values, const QStringList& rowNames,
                           const QStringList& colNames)
    {
        if (!f || values.is_empty())
            return nullptr;
        auto* m = new NodeMatrixDataRef(tag, values, true, true);
        m->SetTag(tag);
        if (rowNames.size() == int(values.n_rows))
            for (int i = 0; i < rowNames.size(); ++i)
                m->setRowName(i, 0, rowNames.at(i));
        if (colNames.size() == int(values.n_cols))
            for (int j = 0; j < colNames.size(); ++j)
                m->setColName(0, j, colNames.at(j));
        f->PushBackChildNode(m);
        return m;
    }

    NodeMatrix* result(const QString& tag, const arma::mat& values, const QStringList& cols)
    {
        return add(results, tag, values, samples, cols);
    }

    // A copy of the model's matrix of that tag (folder 0x105, 0x106 or
    // 0x100) in the calibration folder; null when the model has none.
    NodeMatrix* calibrationCopy(int folderType, const QString& tag)
    {
        NodeMatrix* source = model->findResult(folderType, tag);
        if (!source)
            return nullptr;
        std::unique_ptr<NodeBase> copy(source->Clone());
        auto* m = qobject_cast<NodeMatrix*>(copy.get());
        if (!m)
            return nullptr;
        copy.release();
        m->RemoveAllChildren();
        m->SetTag(tag);
        calibration->PushBackChildNode(m);
        return m;
    }

    template <class T>
    T* plot(const QString& tag)
    {
        auto* p = new T(tag);
        p->SetTag(tag);
        const int s = node->getSuggestedPC();
        p->setSuggestedPC(s);
        p->setYNames(node->getYNames());
        p->setViewState(QStringLiteral("component"), s > 0 ? (orth ? s : s - 1) : 0);
        p->setAtSuggested(s > 0);
        p->setOrthNode(orth);
        plots->PushBackChildNode(p);
        return p;
    }
};

// Explained variance in per cent of the variance at no component; residual
// variances per sample or in total, from the Q residuals (n x (A+1)).
arma::mat totalExplained(const arma::mat& q)
{
    const arma::rowvec total = arma::sum(q, 0);
    arma::mat out(q.n_cols, 1);
    for (arma::uword a = 0; a < q.n_cols; ++a)
        out(a, 0) = total(0) > 0.0 ? 100.0 * (1.0 - total(a) / total(0)) : 0.0;
    return out;
}

// Y residual variances of new samples against reference: per sample (n x
// (A+1)), per response ((A+1) x m) and in total ((A+1) x 1); column (row)
// 0 takes the calibration mean as prediction.
struct YVariances
{
    arma::mat sampleRes, sampleExp, variableRes, variableExp, totalRes, totalExp;
};

YVariances yVariances(const arma::mat& Y, const arma::mat& yPred, const arma::rowvec& yMean)
{
    const arma::uword n = Y.n_rows, m = Y.n_cols, A = m ? yPred.n_cols / m : 0;
    YVariances v;
    v.sampleRes.set_size(n, A + 1);
    v.variableRes.set_size(A + 1, m);
    arma::mat e0 = Y;
    e0.each_row() -= yMean;
    for (arma::uword a = 0; a <= A; ++a) {
        arma::mat e = a == 0 ? e0 : arma::mat(Y - yPred.cols(m * (a - 1), m * a - 1));
        const arma::mat e2 = arma::square(e);
        v.sampleRes.col(a) = arma::mean(e2, 1);
        v.variableRes.row(a) = arma::mean(e2, 0);
    }
    v.totalRes = arma::mean(v.variableRes, 1);
    auto explained = [](const arma::mat& res, bool byColumn) {
        arma::mat out(res.n_rows, res.n_cols);
        for (arma::uword i = 0; i < res.n_rows; ++i)
            for (arma::uword j = 0; j < res.n_cols; ++j) {
                const double base = byColumn ? res(i, 0) : res(0, j);
                out(i, j) = base > 0.0 ? 100.0 * (1.0 - res(i, j) / base) : 0.0;
            }
        return out;
    };
    v.sampleExp = explained(v.sampleRes, true);
    v.variableExp = explained(v.variableRes, false);
    v.totalExp = explained(v.totalRes, false);
    return v;
}

// Misclassified samples and correct rate per component count.
arma::mat classErrors(const arma::mat& classes, const arma::vec& reference)
{
    arma::mat out(classes.n_cols, 2);
    for (arma::uword a = 0; a < classes.n_cols; ++a) {
        const double wrong = double(arma::accu(classes.col(a) != reference));
        out(a, 0) = wrong;
        out(a, 1) = 100.0 * (1.0 - wrong / double(reference.n_elem));
    }
    return out;
}

QStringList validationNames()
{
    QStringList out;
    for (const char* s : ModelStats::kValidationNames)
        out << QString::fromLatin1(s);
    return out;
}

void addDiagnostics(Builder& b, const arma::mat& Y, const arma::mat& yPred)
{
    const arma::uword m = Y.n_cols;
    const QStringList rows = componentNames(1, int(m ? yPred.n_cols / m : 0));
    std::vector<arma::mat> diagnostics;
    for (arma::uword j = 0; j < m; ++j)
        diagnostics.push_back(ModelStats::validationDiagnostics(Y.col(j), responseColumns(yPred, j, m)));
    if (b.overview)
        ModelResultNodes::addDiagnostics(b.overview, diagnostics, rows, validationNames(), b.node->getYNames());
}

// Predicted against reference (validation only): reference and predicted
// matrices of the new samples; discriminant nodes name their one response.
void predictedReference(Builder& b, NodeMatrix* reference, NodeMatrix* predicted, const QStringList& ownNames)
{
    if (!reference || !predicted)
        return;
    auto* n = b.plot<NodeValidationPredictedReference>(QStringLiteral("Predicted vs. Reference"));
    n->setMatrices(reference, predicted);
    n->setResponseNames(ownNames);
    n->setPCIndex(n->getSuggestedPC() > 0 ? n->getSuggestedPC() - 1 : 0);
}

int latent(Builder& b, const NewSampleResults::Input& in, Kind kind, const arma::mat& X, bool& validation,
           QString& message)
{
    const auto* m = qobject_cast<const NodeModel*>(in.model);
    if (!m) {
        message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults",
                                              "The model holds no latent-variable model.");
        return -1;
    }
    const bool regression = kind == Kind::PCR || kind == Kind::PLS || kind == Kind::PLS2;
    const bool discriminant = !regression;
    QString classTitle;
    if (const auto* da = qobject_cast<const NodeModelPlsDaBase*>(m))
        classTitle = da->getClassTitle();
    else if (const auto* md = qobject_cast<const NodeModelPCAMD*>(m))
        classTitle = md->getClassTitle();
    const QStringList responses = regression ? m->getYNames() : QStringList{classTitle};
    const arma::mat ref = in.yNames.isEmpty() ? arma::mat() : referenceOf(*in.original, responses);
    validation = !ref.is_empty();

    // The coded y of a PLS-DA model is its class column; PLS2-DA's dummy
    // columns and PCA-MD have no reference for the latent model itself.
    arma::mat latentRef;
    if (validation && (regression || kind == Kind::PLSDA))
        latentRef = ref;
    LatentPrediction lp;
    int code = m->predict(X, latentRef, lp);
    if (code != 0) {
        message = lp.message;
        return code;
    }
    arma::mat classes, coded;
    if (const auto* da = qobject_cast<const NodeModelPlsDaBase*>(m))
        code = da->predictClasses(X, classes, coded, message);
    else if (const auto* md = qobject_cast<const NodeModelPCAMD*>(m))
        code = md->predictClasses(X, classes, message);
    if (code != 0)
        return code;
    if (in.transfer && regression)
        lp.yPredicted = in.transfer->correctPredictions(lp.yPredicted, int(responses.size()));

    b.A = m->getComponents();
    b.node->setComponents(b.A);
    b.node->setSuggestedPC(m->getSuggestedPC());
    b.node->setYNames(responses);
    b.node->setYColumnCount(unsigned(regression ? responses.size() : 1));
    const QStringList pcs = componentNames(1, b.A), pcs0 = componentNames(0, b.A);

    NodeMatrix* yPred = nullptr;
    if (regression)
        yPred = b.result(QStringLiteral("Y Predicted"), lp.yPredicted, blockNames(b.A, responses));
    else if (kind == Kind::PCAMD) {
        const int s = m->getSuggestedPC() > 0 ? m->getSuggestedPC() : int(classes.n_cols);
        yPred = b.result(QStringLiteral("Y Predicted"), arma::mat(classes.col(arma::uword(s - 1))),
                         QStringList{classTitle});
    } else {
        yPred = b.result(QStringLiteral("Y Predicted"), lp.yPredicted, QStringList());
    }
    NodeMatrix* classMatrix = discriminant ? b.result(QStringLiteral("Class Predicted"), classes, pcs) : nullptr;
    NodeMatrix* scores = b.result(QStringLiteral("X Scores"), lp.scores, pcs);
    NodeMatrix* t2 = b.result(QStringLiteral("Hotelling T2"), lp.t2, pcs);
    NodeMatrix* lev = b.result(QStringLiteral("Sample Leverage"), lp.leverage, pcs);
    NodeMatrix* q = b.result(QStringLiteral("X Sample Q Residuals"), lp.xSampleQ, pcs0);
    NodeMatrix* xSampleRes = b.result(QStringLiteral("X Sample Residuals"), lp.xSampleResidualVar, pcs0);
    NodeMatrix* xSampleExp = b.result(QStringLiteral("Explained X Sample Variance"), lp.xSampleExplained, pcs0);
    b.result(QStringLiteral("X DModX"), lp.xDModX, pcs0);
    const QStringList one{QStringLiteral("Value")};
    NodeMatrix* xTotalRes = Builder::add(b.results, QStringLiteral("X Total Residuals"),
                                         arma::mat(arma::mean(lp.xSampleResidualVar, 0).t()), pcs0, one);
    NodeMatrix* xTotalExp = Builder::add(b.results, QStringLiteral("Explained X Total Variance"),
                                         totalExplained(lp.xSampleQ), pcs0, one);

    NodeMatrix *refNode = nullptr, *yTotalRes = nullptr, *yTotalExp = nullptr, *ySampleRes = nullptr,
               *ySampleExp = nullptr;
    if (validation) {
        refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
        if (regression) {
            const arma::mat yp = lp.yPredicted;
            arma::mat errors = yp - arma::repmat(ref, 1, arma::uword(b.A));
            b.result(QStringLiteral("Y Predicted Errors"), errors, blockNames(b.A, responses));
            b.result(QStringLiteral("Y Residuals"), arma::mat(-errors), blockNames(b.A, responses));
            const YVariances v = yVariances(ref, yp, m->latentModel().yScaler.center());
            ySampleRes = b.result(QStringLiteral("Y Sample Residuals"), v.sampleRes, pcs0);
            ySampleExp = b.result(QStringLiteral("Explained Y Sample Variance"), v.sampleExp, pcs0);
            Builder::add(b.results, QStringLiteral("Y Variable Residuals"), v.variableRes, pcs0, responses);
            Builder::add(b.results, QStringLiteral("Explained Y Variable Variance"), v.variableExp, pcs0, responses);
            yTotalRes = Builder::add(b.results, QStringLiteral("Y Total Residuals"), v.totalRes, pcs0, one);
            yTotalExp = Builder::add(b.results, QStringLiteral("Explained Y Total Variance"), v.totalExp, pcs0, one);
            addDiagnostics(b, ref, yp);
        } else {
            const arma::mat errors = classErrors(classes, ref.col(0));
            Builder::add(b.results, QStringLiteral("Errors"), errors, pcs,
                         {QStringLiteral("Misclassified"), QStringLiteral("Correct Rate (%)")});
            if (kind == Kind::PLSDA)
                addDiagnostics(b, ref, lp.yPredicted);
        }
    }

    // The calibration side of the plots: the model's own matrices.
    NodeMatrix* calScores = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("X Scores"));
    NodeMatrix* calT2 = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("Hotelling T2"));
    NodeMatrix* calLev = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("Sample Leverage"));
    NodeMatrix* limits = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("Hotelling T2 Limits"));
    NodeMatrix* ellipse = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("Hotelling T2 Ellipse"));
    NodeMatrix* calLoadings = b.calibrationCopy(NodeType::FolderResults, QStringLiteral("X Loadings"));
    NodeMatrix* calQ = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("X Sample Q Residuals"));
    NodeMatrix* calXSampleRes = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("X Sample Residuals"));
    NodeMatrix* calXSampleExp = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained X Sample Variance"));
    NodeMatrix* calXTotalRes = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("X Total Residuals"));
    NodeMatrix* calXTotalExp = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained X Total Variance"));
    NodeMatrix *calYPred = nullptr, *calYSampleRes = nullptr, *calYSampleExp = nullptr, *calYTotalRes = nullptr,
               *calYTotalExp = nullptr;
    if (regression) {
        calYPred = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Predicted Calibration"));
        calYSampleRes = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Sample Residuals"));
        calYSampleExp = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained Y Sample Variance"));
        calYTotalRes = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Total Residuals"));
        calYTotalExp = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained Y Total Variance"));
    }

    auto* sc = b.plot<NodePredictionBaseScores>(QStringLiteral("Scores"));
    sc->setCalScores(calScores, scores);
    sc->setEllipse(ellipse);

    auto* bi = b.plot<NodePredictionBaseBiplot>(QStringLiteral("BiPlot"));
    bi->setCalScores(calScores, scores);
    if (calLoadings) {
        // One row per component, one column per variable.
        const arma::mat& L = *calLoadings->getMat();
        auto* t = new NodeMatrixDataRef(QStringLiteral("X Loadings"), arma::mat(L.t()), true, true);
        t->SetTag(QStringLiteral("X Loadings"));
        const QVector<QStringList>& rows = calLoadings->getRowNames();
        if (!rows.isEmpty() && rows.first().size() == int(L.n_rows))
            for (int j = 0; j < rows.first().size(); ++j)
                t->setColName(0, j, rows.first().at(j));
        bi->PushBackChildNode(t);
        bi->setLoadings(t);
    }
    bi->getLoadingsDotProperty();

    b.plot<NodePredictionBaseHotellingT2Leverage>(QStringLiteral("Hotelling's T2 / Leverage"))
        ->setMatrices(calT2, t2, calLev, lev, limits);
    b.plot<NodePredictionBaseInfluence2>(QStringLiteral("Influence2"))->setMatrices(calT2, t2, calLev, lev, calQ, q);
    if (regression || kind == Kind::PLSDA || kind == Kind::PLS2DA) {
        auto* pr = b.plot<NodePredictionBasePredicted>(QStringLiteral("Predicted"));
        pr->setNodeMatrix1(calYPred);
        pr->setNodeMatrix2(yPred);
        pr->setResponseMatrix(refNode);
        pr->setCurrentPlotNodeMatrix(yPred, true);
    }
    auto* res = b.plot<NodePredictionBaseResiduals>(QStringLiteral("Residuals"));
    res->setNodeMatrix1(calQ);
    res->setNodeMatrix2(q);
    res->setCurrentPlotNodeMatrix(q, true);
    b.plot<NodePredictionBaseXExplainedResiduals>(QStringLiteral("X Explained & Residuals"))
        ->setMatrices(calXTotalRes, calXTotalExp, xTotalRes, xTotalExp);
    b.plot<NodePredictionBaseXSampleExplainedResiduals>(QStringLiteral("X Sample Explained Variance & Residuals"))
        ->setMatrices(calXSampleRes, calXSampleExp, xSampleRes, xSampleExp);
    if (regression) {
        if (validation)
            b.plot<NodePredictionBaseXSampleExplainedResiduals>(QStringLiteral("Y Sample Explained Variance & Residuals"))
                ->setMatrices(calYSampleRes, calYSampleExp, ySampleRes, ySampleExp);
        auto* xy = b.plot<NodePredictionBaseXYExplainedResiduals>(QStringLiteral("XY Explained Variance & Residuals"));
        xy->setXMatrices(xTotalExp, calXTotalExp, xTotalRes, calXTotalRes);
        xy->setYMatrices(yTotalExp, calYTotalExp, yTotalRes, calYTotalRes);
        xy->getSecondLineProperty();
        xy->getCalLineProperty();
    }
    if (validation)
        predictedReference(b, refNode, regression ? yPred : classMatrix,
                           regression ? QStringList() : QStringList{classTitle});
    return 0;
}

int opls(Builder& b, const NewSampleResults::Input& in, Kind kind, const arma::mat& X, bool& validation,
         QString& message)
{
    const auto* m = qobject_cast<const NodeModelOPLS*>(in.model);
    if (!m) {
        message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults", "The model holds no O-PLS model.");
        return -1;
    }
    OPLS::OplsPrediction p;
    int code = m->predictOpls(X, p, message);
    if (code != 0)
        return code;
    arma::mat classes;
    const auto* da = qobject_cast<const NodeModelOPLSDA*>(m);
    if (da && (code = da->predictClasses(X, classes, message)) != 0)
        return code;
    const QStringList responses = m->getYNames();
    const arma::mat ref = in.yNames.isEmpty() ? arma::mat() : referenceOf(*in.original, responses);
    validation = !ref.is_empty() && ref.n_cols == 1;
    if (in.transfer && !da)
        p.yPredicted = in.transfer->correctPredictions(p.yPredicted, 1);

    b.orth = true;
    b.A = int(p.tPredictive.n_cols);
    b.node->setComponents(b.A);
    b.node->setSuggestedPC(m->getSuggestedPC());
    b.node->setYNames(responses);
    b.node->setYColumnCount(1);
    const QStringList models = componentNames(1, b.A);
    NodeMatrix* yPred = b.result(QStringLiteral("Y Predicted"), p.yPredicted, models);
    b.result(QStringLiteral("X Scores"), p.tPredictive, models);
    if (!p.tOrthogonal.is_empty()) {
        NodeBase* orthFolder = b.folder(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        Builder::add(orthFolder, QStringLiteral("X Scores"), p.tOrthogonal, b.samples, componentNames(1, int(p.tOrthogonal.n_cols)));
    }
    NodeMatrix* classMatrix = da ? b.result(QStringLiteral("Class Predicted"), classes, models) : nullptr;
    NodeMatrix* refNode = nullptr;
    if (validation) {
        refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
        const arma::mat errors = p.yPredicted - arma::repmat(ref, 1, p.yPredicted.n_cols);
        b.result(QStringLiteral("Y Predicted Errors"), errors, models);
        b.result(QStringLiteral("Y Residuals"), arma::mat(-errors), models);
        addDiagnostics(b, ref, p.yPredicted);
        if (da)
            Builder::add(b.results, QStringLiteral("Errors"), classErrors(classes, ref.col(0)), models,
                         {QStringLiteral("Misclassified"), QStringLiteral("Correct Rate (%)")});
    }
    NodeMatrix* calYPred = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Predicted Calibration"));
    auto* pr = b.plot<NodePredictionBasePredicted>(QStringLiteral("Predicted"));
    pr->setNodeMatrix1(calYPred);
    pr->setNodeMatrix2(yPred);
    pr->setResponseMatrix(refNode);
    pr->setCurrentPlotNodeMatrix(yPred, true);
    if (validation)
        predictedReference(b, refNode, da ? classMatrix : yPred, da ? responses : QStringList());
    return 0;
}

int svm(Builder& b, const NewSampleResults::Input& in, Kind kind, const arma::mat& X, bool& validation,
        QString& message)
{
    const auto* m = qobject_cast<const NodeModelSVM*>(in.model);
    if (!m) {
        message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults",
                                              "The model holds no support vector model.");
        return -1;
    }
    arma::vec y;
    const int code = m->predictY(X, y, message);
    if (code != 0)
        return code;
    arma::mat yp(y);
    if (in.transfer && kind == Kind::SVR)
        yp = in.transfer->correctPredictions(yp, 1);
    const QStringList responses = m->getYNames();
    const arma::mat ref = in.yNames.isEmpty() ? arma::mat() : referenceOf(*in.original, responses);
    validation = !ref.is_empty() && ref.n_cols == 1;
    b.node->setYNames(responses);
    b.node->setYColumnCount(1);
    b.node->setComponents(1);
    NodeMatrix* yPred = b.result(QStringLiteral("Y Predicted"), yp, responses);
    if (!validation)
        return 0;
    NodeMatrix* refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
    const arma::mat errors = yp - ref;
    b.result(QStringLiteral("Y Predicted Errors"), errors, responses);
    if (kind == Kind::SVC) {
        const arma::mat e = classErrors(yp, ref.col(0));
        Builder::add(b.results, QStringLiteral("Accuracy"), arma::mat{e(0, 1)}, {QStringLiteral("Prediction")},
                     {QStringLiteral("Accuracy (%)")});
        Builder::add(b.results, QStringLiteral("Errors"), e, {QStringLiteral("Prediction")},
                     {QStringLiteral("Misclassified"), QStringLiteral("Correct Rate (%)")});
    } else {
        addDiagnostics(b, ref, yp);
        predictedReference(b, refNode, yPred, QStringList());
    }
    return 0;
}

} // namespace NewSampleBuild

NewSampleResults::Kind NewSampleResults::kindOf(const NodeModelX* model)
{
    if (!model)
        return Kind::Unsupported;
    switch (model->GetNodeType()) {
    case NodeType::ModelPCR: return qobject_cast<const NodeModel*>(model) ? Kind::PCR : Kind::Unsupported;
    case NodeType::ModelPLS: return qobject_cast<const NodeModel*>(model) ? Kind::PLS : Kind::Unsupported;
    case NodeType::ModelPLS2: return qobject_cast<const NodeModel*>(model) ? Kind::PLS2 : Kind::Unsupported;
    case NodeType::ModelPLSDA: return qobject_cast<const NodeModelPlsDaBase*>(model) ? Kind::PLSDA : Kind::Unsupported;
    case NodeType::ModelPLS2DA: return qobject_cast<const NodeModelPlsDaBase*>(model) ? Kind::PLS2DA : Kind::Unsupported;
    case NodeType::ModelPCAMD: return qobject_cast<const NodeModelPCAMD*>(model) ? Kind::PCAMD : Kind::Unsupported;
    case NodeType::ModelOPLS: return qobject_cast<const NodeModelOPLS*>(model) ? Kind::OPLS : Kind::Unsupported;
    case NodeType::ModelOPLSDA: return qobject_cast<const NodeModelOPLSDA*>(model) ? Kind::OPLSDA : Kind::Unsupported;
    case NodeType::ModelSVC: return qobject_cast<const NodeModelSVM*>(model) ? Kind::SVC : Kind::Unsupported;
    case NodeType::ModelSVR: return qobject_cast<const NodeModelSVM*>(model) ? Kind::SVR : Kind::Unsupported;
    default: return Kind::Unsupported;
    }
}

int NewSampleResults::build(const Input& in, std::unique_ptr<NodeNewSampleResult>& out, QString& message)
{
    using namespace NewSampleBuild;
    out.reset();
    if (!in.model || !in.samples || !in.original || in.samples->isMatEmpty()) {
        message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults",
                                              "There are no samples to apply the model to.");
        return -1;
    }
    const arma::mat X = *in.samples->getMat();

    // Built in a validation node first; a prediction takes the children over.
    for (bool asValidation : {true, false}) {
        std::unique_ptr<NodeNewSampleResult> node(makeNode(in.kind, asValidation));
        if (!node) {
            message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults",
                                                  "Applying a model of this kind to new samples is not available.");
            return -1;
        }
        Builder b;
        b.node = node.get();
        b.model = in.model;
        b.samples = ModelResultNodes::sampleNames(*in.original, int(X.n_rows));
        b.overview = b.folder(NodeType::FolderOverview, QStringLiteral("Overview"));
        b.results = b.folder(NodeType::FolderResults);
        b.calibration = b.folder(NodeType::FolderValidation);
        b.plots = b.folder(NodeType::FolderPlots);
        bool validation = false;
        Input run = in;
        if (!asValidation)
            run.yNames.clear();
        int code = -1;
        switch (in.kind) {
        case Kind::PCR:
        case Kind::PLS:
        case Kind::PLS2:
        case Kind::PLSDA:
        case Kind::PLS2DA:
        case Kind::PCAMD: code = latent(b, run, in.kind, X, validation, message); break;
        case Kind::OPLS:
        case Kind::OPLSDA: code = opls(b, run, in.kind, X, validation, message); break;
        case Kind::SVC:
        case Kind::SVR: code = svm(b, run, in.kind, X, validation, message); break;
        case Kind::Unsupported: break;
        }
        if (code != 0)
            return code;
        if (validation != asValidation)
            continue;   // no reference values: built again as a prediction
        node->setModel(in.model->GetGUID(), in.model->GetName());
        out = std::move(node);
        return 0;
    }
    message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults", "Applying the model failed.");
    return -1;
}

} // namespace Interfaces
} // namespace KVB
