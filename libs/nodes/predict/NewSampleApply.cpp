/*
 * Applies a fitted model to new samples and fills the result node through NewSampleBuilder. The
 * functions share one path: get the model as its own class, predict from b.X, look for reference
 * values where the kind has them, set b.validation, write the result matrices and then the plots
 * that point to them. The latent-variable kinds run through latent() and the two SVM kinds through
 * svm(). A nonzero return means that the model could not be applied; the predictions come before
 * the first result is written, so such a run adds no matrices.
 */
#include "nodes/predict/NewSampleBuilder.h"

#include <QCoreApplication>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/models/Opls.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/models/ModelClassResults.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelMLR.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelSVM.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/PredictionResultPlots.h"

namespace KVB {
namespace Interfaces {

namespace NewSampleApplying {

// The latent-variable kinds share one computation; they differ in what y
// they predict and what they compare it with.
enum class LatentUse { Regression, PlsDa, Pls2Da, PcaMd, Exploration };

// Y residual variances of new samples against reference: per sample (n x
// (A+1)), per response ((A+1) x m) and in total ((A+1) x 1); column (row)
// 0 takes the calibration mean as prediction.
struct YVariances
{
    // The Res fields are means of squared errors; the Exp fields are the percentages of the size 0
    // value that a model size removes.
    arma::mat sampleRes, sampleExp, variableRes, variableExp, totalRes, totalExp;
};

YVariances yVariances(const arma::mat& Y, const arma::mat& yPred, const arma::rowvec& yMean)
{
    // yPred holds m columns for each model size, so its width gives the number of sizes: 6 columns
    // for 2 responses make A = 3. Without responses A is 0, which avoids the division by zero.
    const arma::uword n = Y.n_rows, m = Y.n_cols, A = m ? yPred.n_cols / m : 0;
    YVariances v;
    v.sampleRes.set_size(n, A + 1);
    v.variableRes.set_size(A + 1, m);
    arma::mat e0 = Y;
    e0.each_row() -= yMean;
    for (arma::uword a = 0; a <= A; ++a) {
        // Size a takes columns m(a-1) to ma-1: with m = 2, size 2 is columns 2 and 3. Size 0 has
        // no predicted columns and uses the deviations from yMean.
        arma::mat e = a == 0 ? e0 : arma::mat(Y - yPred.cols(m * (a - 1), m * a - 1));
        const arma::mat e2 = arma::square(e);
        v.sampleRes.col(a) = arma::mean(e2, 1);
        // The same squared errors are averaged across the responses for a sample and down the
        // samples for a response, as plain means without a correction for degrees of freedom.
        v.variableRes.row(a) = arma::mean(e2, 0);
    }
    // Each response counts equally here and in its own unit, so one with large values dominates
    // the total.
    v.totalRes = arma::mean(v.variableRes, 1);
    auto explained = [](const arma::mat& res, bool byColumn) {
        arma::mat out(res.n_rows, res.n_cols);
        for (arma::uword i = 0; i < res.n_rows; ++i)
            for (arma::uword j = 0; j < res.n_cols; ++j) {
                // sampleRes has the model sizes in its columns, so its base is column 0 of the
                // same row; the other two have them in rows, so their base is row 0 of the same
                // column.
                const double base = byColumn ? res(i, 0) : res(0, j);
                // With a base of 4, a residual of 1 gives 75 % and one of 5 gives -25 %: a model
                // worse than the mean shows as negative. A base of 0 gives 0 instead of a division
                // by zero.
                out(i, j) = base > 0.0 ? 100.0 * (1.0 - res(i, j) / base) : 0.0;
            }
        return out;
    };
    v.sampleExp = explained(v.sampleRes, true);
    v.variableExp = explained(v.variableRes, false);
    v.totalExp = explained(v.totalRes, false);
    return v;
}

const QStringList& errorColumns()
{
    // The order is that of the columns of classErrors; svm() relies on it when it takes column 1
    // as the accuracy in percent.
    static const QStringList cols{QStringLiteral("Misclassified"), QStringLiteral("Correct Rate (%)")};
    return cols;
}

// The model as the class its kind registers with the computation, which
// NewSampleResults has checked before it calls one; null (the run refused)
// for a computation called with another kind's model.
template <class Model>
const Model* modelAs(NewSampleBuilder& b)
{
    const auto* m = qobject_cast<const Model*>(b.in.model);
    // The message is set here, so a caller only has to return -1 on null.
    if (!m)
        b.message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults", "Applying the model failed.");
    return m;
}

// A validation of predicted y: the reference values ("Reference Y"), the
// prediction errors and residuals of every model size (yPred holds response
// j of size c + 1 at column j + m·c; cols names its columns) and the
// prediction diagnostics (sizes as addDiagnostics takes them). The reference
// matrix, for the plots.
NodeMatrix* validateY(NewSampleBuilder& b, const arma::mat& ref, const arma::mat& yPred,
                      const QStringList& responses, const QStringList& cols, const QStringList& sizes = QStringList())
{
    NodeMatrix* refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
    // The reference is repeated once per model size to line up with yPred: 2 responses and 6
    // predicted columns repeat it 3 times. ref must therefore have at least one column, and as
    // many rows as yPred. Errors are predicted minus reference, residuals the reverse.
    const arma::mat errors = yPred - arma::repmat(ref, 1, yPred.n_cols / ref.n_cols);
    b.result(QStringLiteral("Y Predicted Errors"), errors, cols);
    b.result(QStringLiteral("Y Residuals"), arma::mat(-errors), cols);
    b.addDiagnostics(ref, yPred, sizes);
    return refNode;
}

// The "Predicted" plot: the model's own predictions of its calibration beside
// those of the new samples, with their reference values in a validation
// (null in a prediction).
void predictedPlot(NewSampleBuilder& b, NodeMatrix* calibration, NodeMatrix* predicted, NodeMatrix* reference)
{
    auto* pr = b.plot<NodePredictionBasePredicted>(QStringLiteral("Predicted"));
    pr->setNodeMatrix1(calibration);
    pr->setNodeMatrix2(predicted);
    pr->setResponseMatrix(reference);
    pr->setCurrentPlotNodeMatrix(predicted, true);
}

// Both predictions, of the latent values and of the classes, run before anything is written to the
// node. The matrices follow, then the plots, because the plots are given pointers to the matrices.
// What the use does not have, such as classes in a regression, stays null or empty and is skipped
// further down.
int latent(NewSampleBuilder& b, LatentUse use)
{
    using B = NewSampleBuilder;
    const NewSampleInput& in = b.in;
    const auto* m = modelAs<NodeModel>(b);
    if (!m)
        return -1;
    const bool regression = use == LatentUse::Regression;
    const bool exploration = use == LatentUse::Exploration;
    const bool discriminant = !regression && !exploration;
    QString classTitle;
    // The two discriminant families have separate base classes, so each is asked for its title in
    // turn; for other models it stays empty.
    if (const auto* da = qobject_cast<const NodeModelPlsDaBase*>(m))
        classTitle = da->getClassTitle();
    else if (const auto* md = qobject_cast<const NodeModelPCAMD*>(m))
        classTitle = md->getClassTitle();
    // A discriminant model is compared with a single class column, so its only response is the
    // class title and not the y names of the model.
    const QStringList responses = regression ? m->getYNames() : discriminant ? QStringList{classTitle} : QStringList();
    const arma::mat ref = b.looksForReference() ? b.referenceOf(responses) : arma::mat();
    // A model without y is validated when asked to be: its validation
    // tells how well it describes samples it was not fitted to.
    b.validation = exploration ? b.wantsValidation() : !ref.is_empty();

    // The coded y of a PLS-DA model is its class column; PLS2-DA's dummy
    // columns and PCA-MD have no reference for the latent model itself.
    arma::mat latentRef;
    // An empty latentRef makes the latent model predict without reference values, even in a run
    // that does compare classes further down.
    if (!ref.is_empty() && (regression || use == LatentUse::PlsDa))
        latentRef = ref;
    LatentPrediction lp;
    int code = m->predict(b.X, latentRef, lp);
    if (code != 0) {
        b.message = lp.message;
        return code;
    }
    arma::mat classes, coded;
    // classes receives one column per model size, which is why it is titled with the component
    // names below.
    if (const auto* da = qobject_cast<const NodeModelPlsDaBase*>(m))
        code = da->predictClasses(b.X, classes, coded, b.message);
    else if (const auto* md = qobject_cast<const NodeModelPCAMD*>(m))
        code = md->predictClasses(b.X, classes, b.message);
    if (code != 0)
        return code;
    // Must come before chosenY, the results and the errors, so that they are all based on the
    // corrected values. Class codes are not corrected.
    if (in.transfer && regression)
        lp.yPredicted = in.transfer->correctPredictions(lp.yPredicted, int(responses.size()));

    b.A = m->getComponents();
    b.node->setComponents(b.A);
    b.node->setSuggestedPC(m->getSuggestedPC());
    b.node->setYNames(responses);
    b.node->setYColumnCount(unsigned(regression ? responses.size() : discriminant ? 1 : 0));
    const QStringList pcs = B::componentNames(1, b.A), pcs0 = B::componentNames(0, b.A);
    if (regression && !responses.isEmpty()) {
        const arma::uword r = arma::uword(responses.size());
        // Without a suggested size the largest one is used. The block of size s starts at column
        // r(s-1): with 2 responses and s = 3 it is columns 4 and 5. chosenY is left alone if the
        // prediction is too narrow.
        const int s = m->getSuggestedPC() > 0 ? m->getSuggestedPC() : b.A;
        if (s >= 1 && lp.yPredicted.n_cols >= r * arma::uword(s))
            b.chosenY = lp.yPredicted.cols(r * arma::uword(s - 1), r * arma::uword(s) - 1);
    }

    NodeMatrix* yPred = nullptr;
    if (regression)
        yPred = b.result(QStringLiteral("Y Predicted"), lp.yPredicted, B::blockNames(b.A, responses));
    else if (use == LatentUse::PcaMd) {
        // PCA-MD predicts no y of its own, so the class at the suggested size stands in for it, or
        // the class at the largest size where none is suggested. Size s is column s-1.
        const int s = m->getSuggestedPC() > 0 ? m->getSuggestedPC() : int(classes.n_cols);
        yPred = b.result(QStringLiteral("Y Predicted"), arma::mat(classes.col(arma::uword(s - 1))),
                         QStringList{classTitle});
    } else if (discriminant) {
        yPred = b.result(QStringLiteral("Y Predicted"), lp.yPredicted, QStringList());
    }
    NodeMatrix* classMatrix = discriminant ? b.result(QStringLiteral("Class Predicted"), classes, pcs) : nullptr;
    NodeMatrix* scores = b.result(QStringLiteral("X Scores"), lp.scores, pcs);
    NodeMatrix* t2 = b.result(QStringLiteral("Hotelling T2"), lp.t2, pcs);
    NodeMatrix* lev = b.result(QStringLiteral("Sample Leverage"), lp.leverage, pcs);
    // Residuals and explained variances also have a column for the model without components, so
    // their titles start at 0, while scores, T2 and leverage start at 1.
    NodeMatrix* q = b.result(QStringLiteral("X Sample Q Residuals"), lp.xSampleQ, pcs0);
    NodeMatrix* xSampleRes = b.result(QStringLiteral("X Sample Residuals"), lp.xSampleResidualVar, pcs0);
    NodeMatrix* xSampleExp = b.result(QStringLiteral("Explained X Sample Variance"), lp.xSampleExplained, pcs0);
    b.result(QStringLiteral("X DModX"), lp.xDModX, pcs0);
    const QStringList one{QStringLiteral("Value")};
    // Averaged over the samples, which gives one value per model size, then transposed so that the
    // sizes are rows and fit the row titles.
    NodeMatrix* xTotalRes = B::add(b.results, QStringLiteral("X Total Residuals"),
                                   arma::mat(arma::mean(lp.xSampleResidualVar, 0).t()), pcs0, one);
    NodeMatrix* xTotalExp =
        B::add(b.results, QStringLiteral("Explained X Total Variance"), B::totalExplained(lp.xSampleQ), pcs0, one);

    // These stay null without a reference. The Y sample plot is then left out, while the XY plot
    // is still made and is handed the null pointers.
    NodeMatrix *refNode = nullptr, *yTotalRes = nullptr, *yTotalExp = nullptr, *ySampleRes = nullptr,
               *ySampleExp = nullptr;
    if (!ref.is_empty() && regression) {
        refNode = validateY(b, ref, lp.yPredicted, responses, B::blockNames(b.A, responses));
        // The baseline is the y mean of the calibration, not that of the new samples, so the
        // explained variance tells how much better the model does than predicting the calibration
        // mean.
        const YVariances v = yVariances(ref, lp.yPredicted, m->latentModel().yScaler.center());
        ySampleRes = b.result(QStringLiteral("Y Sample Residuals"), v.sampleRes, pcs0);
        ySampleExp = b.result(QStringLiteral("Explained Y Sample Variance"), v.sampleExp, pcs0);
        B::add(b.results, QStringLiteral("Y Variable Residuals"), v.variableRes, pcs0, responses);
        B::add(b.results, QStringLiteral("Explained Y Variable Variance"), v.variableExp, pcs0, responses);
        yTotalRes = B::add(b.results, QStringLiteral("Y Total Residuals"), v.totalRes, pcs0, one);
        yTotalExp = B::add(b.results, QStringLiteral("Explained Y Total Variance"), v.totalExp, pcs0, one);
    } else if (!ref.is_empty()) {
        refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
        // The assigned classes are compared with the reference at each model size, which gives one
        // row of errors per component.
        B::add(b.results, QStringLiteral("Errors"), B::classErrors(classes, ref.col(0)), pcs, errorColumns());
        // Only the y of PLS-DA is coded like the class column, so only there can the predicted y
        // itself be measured against the reference.
        if (use == LatentUse::PlsDa)
            b.addDiagnostics(ref, lp.yPredicted);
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
    NodeMatrix* calXSampleExp =
        b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained X Sample Variance"));
    NodeMatrix* calXTotalRes = b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("X Total Residuals"));
    NodeMatrix* calXTotalExp =
        b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Explained X Total Variance"));
    // Filled for a regression only; for other uses the plots below are given no calibration y.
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
    // A model without stored loadings still gets its biplot, with the scores alone.
    if (calLoadings) {
        // One row per component, one column per variable.
        const arma::mat& L = *calLoadings->getMat();
        auto* t = new NodeMatrixDataRef(QStringLiteral("X Loadings"), arma::mat(L.t()), true, true);
        t->SetTag(QStringLiteral("X Loadings"));
        const QVector<QStringList>& rows = calLoadings->getRowNames();
        // The variables are the rows of L and become columns in the transposed copy, so their
        // names move from rows to columns. If the first list of names does not match the number of
        // variables, the copy goes without names, since they could end up on the wrong ones.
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
    // For PLS-DA and PLS2-DA calYPred is still null here, so the plot shows the new samples
    // without a calibration side. Kinds whose latent model has no y get no such plot.
    if (regression || use == LatentUse::PlsDa || use == LatentUse::Pls2Da)
        predictedPlot(b, calYPred, yPred, refNode);
    auto* res = b.plot<NodePredictionBaseResiduals>(QStringLiteral("Residuals"));
    res->setNodeMatrix1(calQ);
    res->setNodeMatrix2(q);
    res->setCurrentPlotNodeMatrix(q, true);
    b.plot<NodePredictionBaseXExplainedResiduals>(QStringLiteral("X Explained & Residuals"))
        ->setMatrices(calXTotalRes, calXTotalExp, xTotalRes, xTotalExp);
    b.plot<NodePredictionBaseXSampleExplainedResiduals>(QStringLiteral("X Sample Explained Variance & Residuals"))
        ->setMatrices(calXSampleRes, calXSampleExp, xSampleRes, xSampleExp);
    if (regression) {
        // The sample residuals of y exist only with a reference, unlike the XY plot, whose X part
        // is there in either case.
        if (!ref.is_empty())
            b.plot<NodePredictionBaseXSampleExplainedResiduals>(
                 QStringLiteral("Y Sample Explained Variance & Residuals"))
                ->setMatrices(calYSampleRes, calYSampleExp, ySampleRes, ySampleExp);
        auto* xy = b.plot<NodePredictionBaseXYExplainedResiduals>(QStringLiteral("XY Explained Variance & Residuals"));
        xy->setXMatrices(xTotalExp, calXTotalExp, xTotalRes, calXTotalRes);
        xy->setYMatrices(yTotalExp, calYTotalExp, yTotalRes, calYTotalRes);
        xy->getSecondLineProperty();
        xy->getCalLineProperty();
    }
    // A regression sets its predicted y against the reference. A discriminant model sets its
    // assigned classes against it and passes the class title along.
    if (!ref.is_empty())
        b.predictedReference(refNode, regression ? yPred : classMatrix,
                             regression ? QStringList() : QStringList{classTitle});
    return 0;
}

} // namespace NewSampleApplying

using namespace NewSampleApplying;

int NewSampleApply::latentRegression(NewSampleBuilder& b)
{
    return latent(b, LatentUse::Regression);
}

int NewSampleApply::plsDa(NewSampleBuilder& b)
{
    return latent(b, LatentUse::PlsDa);
}

int NewSampleApply::pls2Da(NewSampleBuilder& b)
{
    return latent(b, LatentUse::Pls2Da);
}

int NewSampleApply::pcaMd(NewSampleBuilder& b)
{
    return latent(b, LatentUse::PcaMd);
}

// Scores, Hotelling T², leverage, Q residuals and the explained X of the
// new samples beside the calibration's, with its T² limits.
int NewSampleApply::pca(NewSampleBuilder& b)
{
    return latent(b, LatentUse::Exploration);
}

// Handles plain OPLS and OPLS-DA together: both predict y, predictive scores and orthogonal
// scores, and a discriminant model, for which da is not null, also assigns classes. The model has
// one response, so columns stand for model sizes and not for responses.
int NewSampleApply::opls(NewSampleBuilder& b)
{
    using B = NewSampleBuilder;
    const NewSampleInput& in = b.in;
    const auto* m = modelAs<NodeModelOPLS>(b);
    if (!m)
        return -1;
    OPLS::OplsPrediction p;
    int code = m->predictOpls(b.X, p, b.message);
    if (code != 0)
        return code;
    arma::mat classes;
    const auto* da = qobject_cast<const NodeModelOPLSDA*>(m);
    // The class prediction runs only for a discriminant model; code keeps its 0 from above
    // otherwise.
    if (da && (code = da->predictClasses(b.X, classes, b.message)) != 0)
        return code;
    const QStringList responses = m->getYNames();
    const arma::mat ref = b.looksForReference() ? b.referenceOf(responses) : arma::mat();
    // A reference counts only with exactly one column, matching the single response; with any
    // other width the run goes on as a plain prediction.
    b.validation = !ref.is_empty() && ref.n_cols == 1;
    // Done before chosenY and the errors are taken from p.yPredicted. Discriminant predictions are
    // left uncorrected, as their y is a class code.
    if (in.transfer && !da)
        p.yPredicted = in.transfer->correctPredictions(p.yPredicted, 1);

    b.orth = true;
    // Taken from the predictive scores and not from the model's settings, so that the titles made
    // from it fit the columns actually predicted.
    b.A = int(p.tPredictive.n_cols);
    b.node->setComponents(b.A);
    b.node->setSuggestedPC(m->getSuggestedPC());
    b.node->setYNames(responses);
    b.node->setYColumnCount(1);
    if (!da && p.yPredicted.n_cols > 0) {
        // A suggested size of 2 picks column 1, and no suggestion picks the last column. If the
        // suggestion exceeds the predicted columns, chosenY stays unset.
        const int s = m->getSuggestedPC() > 0 ? m->getSuggestedPC() : int(p.yPredicted.n_cols);
        if (arma::uword(s) <= p.yPredicted.n_cols)
            b.chosenY = p.yPredicted.col(arma::uword(s - 1));
    }
    const QStringList models = B::componentNames(1, b.A);
    NodeMatrix* yPred = b.result(QStringLiteral("Y Predicted"), p.yPredicted, models);
    b.result(QStringLiteral("X Scores"), p.tPredictive, models);
    if (!p.tOrthogonal.is_empty()) {
        // The orthogonal scores carry the same title as the predictive ones, so they go into a
        // folder of their own. Their number may differ from b.A, hence titles counted from their
        // own columns.
        NodeBase* orthFolder = b.folder(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
        B::add(orthFolder, QStringLiteral("X Scores"), p.tOrthogonal, b.samples,
               B::componentNames(1, int(p.tOrthogonal.n_cols)));
    }
    NodeMatrix* classMatrix = da ? b.result(QStringLiteral("Class Predicted"), classes, models) : nullptr;
    NodeMatrix* refNode = nullptr;
    if (b.validation) {
        refNode = validateY(b, ref, p.yPredicted, responses, models);
        if (da)
            B::add(b.results, QStringLiteral("Errors"), B::classErrors(classes, ref.col(0)), models, errorColumns());
    }
    predictedPlot(b, b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Predicted Calibration")), yPred,
                  refNode);
    // For OPLS-DA the classes, not the continuous y, are set against the reference, whose values
    // are classes.
    if (b.validation)
        b.predictedReference(refNode, da ? classMatrix : yPred, da ? responses : QStringList());
    return 0;
}

namespace NewSampleApplying {

// Shared by the classifier and the regression: both predict one value per sample and have a single
// model size. The flag decides whether that value is a class, judged by its correct rate, or a
// number, judged by the diagnostics.
int svm(NewSampleBuilder& b, bool classifier)
{
    const NewSampleInput& in = b.in;
    const auto* m = modelAs<NodeModelSVM>(b);
    if (!m)
        return -1;
    arma::vec y;
    const int code = m->predictY(b.X, y, b.message);
    if (code != 0)
        return code;
    // The vector becomes a matrix of one column, the form that the transfer correction and the
    // result functions work with.
    arma::mat yp(y);
    if (in.transfer && !classifier)
        yp = in.transfer->correctPredictions(yp, 1);
    // chosenY takes the corrected values and stays unset for a classifier, whose output is a class
    // code and not a quantity.
    if (!classifier)
        b.chosenY = yp;
    const QStringList responses = m->getYNames();
    const arma::mat ref = b.looksForReference() ? b.referenceOf(responses) : arma::mat();
    // The errors below subtract the matrices directly, so a reference must have the one column of
    // the prediction to count.
    b.validation = !ref.is_empty() && ref.n_cols == 1;
    b.node->setYNames(responses);
    b.node->setYColumnCount(1);
    b.node->setComponents(1);
    NodeMatrix* yPred = b.result(QStringLiteral("Y Predicted"), yp, responses);
    // Without a usable reference the predicted values are the whole result, and none of the
    // comparisons below apply.
    if (!b.validation)
        return 0;
    NodeMatrix* refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
    const arma::mat errors = yp - ref;
    b.result(QStringLiteral("Y Predicted Errors"), errors, responses);
    if (classifier) {
        // yp has one column, so the error table has one row; its column 1, the correct rate, is
        // also stored alone as the accuracy.
        const arma::mat e = NewSampleBuilder::classErrors(yp, ref.col(0));
        NewSampleBuilder::add(b.results, QStringLiteral("Accuracy"), arma::mat{e(0, 1)},
                              {QStringLiteral("Prediction")}, {QStringLiteral("Accuracy (%)")});
        NewSampleBuilder::add(b.results, QStringLiteral("Errors"), e, {QStringLiteral("Prediction")}, errorColumns());
    } else {
        // The diagnostics and the plot against the reference treat y as a measured quantity, so
        // the classifier does without them.
        b.addDiagnostics(ref, yp);
        b.predictedReference(refNode, yPred, QStringList());
    }
    return 0;
}

} // namespace NewSampleApplying

int NewSampleApply::svc(NewSampleBuilder& b)
{
    return svm(b, true);
}

int NewSampleApply::svr(NewSampleBuilder& b)
{
    return svm(b, false);
}

// The predicted y of each sample, b0 + x·b with the model's coefficients
// (the intercepts last); with reference values the errors, the diagnostics
// (RMSEP, R², bias, SEP, slope, offset) and predicted versus reference.
// An MLR model has one size: its results carry one column per response,
// named after it, and its diagnostics one row ("Value", as the model's own).
int NewSampleApply::mlr(NewSampleBuilder& b)
{
    const NewSampleInput& in = b.in;
    const auto* m = modelAs<NodeModelMLR>(b);
    if (!m)
        return -1;
    arma::mat yp;
    const int code = m->predictMlr(b.X, yp, b.message);
    if (code != 0)
        return code;
    const QStringList responses = m->getMlrYNames();
    // MLR has no discriminant form, so a transfer correction applies whenever there is one. It
    // precedes chosenY and the errors, which are taken from the corrected values.
    if (in.transfer)
        yp = in.transfer->correctPredictions(yp, int(responses.size()));
    b.chosenY = yp;
    const arma::mat ref = b.looksForReference() ? b.referenceOf(responses) : arma::mat();
    b.validation = !ref.is_empty();
    // One model size, so the columns of yp stand for responses alone.
    b.A = 1;
    b.node->setComponents(1);
    b.node->setSuggestedPC(1);
    b.node->setYNames(responses);
    b.node->setYColumnCount(unsigned(responses.size()));
    NodeMatrix* yPred = b.result(QStringLiteral("Y Predicted"), yp, responses);
    NodeMatrix* refNode =
        b.validation ? validateY(b, ref, yp, responses, responses, {QStringLiteral("Value")}) : nullptr;
    predictedPlot(b, b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Y Predicted Calibration")), yPred,
                  refNode);
    if (b.validation)
        b.predictedReference(refNode, yPred, QStringList());
    return 0;
}

// The class of each sample for K = 1 to the model's largest K, under the
// model's distance and weights, and at its chosen K; with reference
// classes the misclassified samples and correct rate, the sensitivity and
// specificity of each class per K, and predicted versus reference.
int NewSampleApply::knn(NewSampleBuilder& b)
{
    using B = NewSampleBuilder;
    const auto* m = modelAs<NodeModelKNN>(b);
    if (!m)
        return -1;
    const arma::mat parameters = m->kept(QStringLiteral("Parameters"));
    // The first element is the largest K. If the matrix does not have the expected number of
    // elements, maxK becomes 0 and the check below refuses the model.
    const int maxK = parameters.n_elem == 6 ? int(parameters[0]) : 0;
    const int bestK = m->getBestK();
    // bestK is used as a column index below, so it has to lie within 1 to maxK.
    if (maxK < 1 || bestK < 1 || bestK > maxK) {
        b.message = QCoreApplication::translate("KVB::Interfaces::NewSampleResults",
                                              "The model holds no KNN classifier.");
        return -1;
    }
    arma::mat classes(b.X.n_rows, arma::uword(maxK));
    // Each K is a separate prediction stored in column K-1, so K = 3 is in column 2. A failure at
    // one K ends the run before a result is written.
    for (int k = 1; k <= maxK; ++k) {
        arma::vec c;
        const int code = m->predictClasses(b.X, k, c, b.message);
        if (code != 0)
            return code;
        classes.col(arma::uword(k - 1)) = c;
    }
    const QStringList responses = m->getYNames();
    const arma::mat ref = b.looksForReference() ? b.referenceOf(responses) : arma::mat();
    b.validation = !ref.is_empty() && ref.n_cols == 1;
    b.A = maxK;
    b.node->setComponents(maxK);
    b.node->setSuggestedPC(bestK);
    b.node->setYNames(responses);
    b.node->setYColumnCount(1);
    const QStringList ks = numberedTitles(QStringLiteral("K = %1"), maxK);
    // "Y Predicted" holds the classes at the chosen K alone, while "Class Predicted" keeps a
    // column for each K tried.
    b.result(QStringLiteral("Y Predicted"), arma::mat(classes.col(arma::uword(bestK - 1))), responses);
    NodeMatrix* classMatrix = b.result(QStringLiteral("Class Predicted"), classes, ks);
    NodeMatrix* refNode = nullptr;
    if (b.validation) {
        refNode = b.result(QStringLiteral("Reference Y"), ref, responses);
        B::add(b.results, QStringLiteral("Errors"), B::classErrors(classes, ref.col(0)), ks, errorColumns());
        // The class list comes from the model and not from the reference, so that a class with no
        // reference sample among the new ones keeps its title.
        const arma::vec modelClasses = arma::vectorise(m->kept(QStringLiteral("Classes")));
        const ClassStats::ClassificationSummary s = ClassStats::summarise(ref.col(0), modelClasses, classes, {});
        const QStringList cls = classTitles(modelClasses);
        B::add(b.results, QStringLiteral("Sensitivity"), s.sensitivity, ks, cls);
        B::add(b.results, QStringLiteral("Specificity"), s.specificity, ks, cls);
    }
    // The model's side of this plot is its validation classes; the other kinds put their
    // calibration predictions there.
    predictedPlot(b, b.calibrationCopy(NodeType::FolderValidation, QStringLiteral("Class Predicted Validation")),
                  classMatrix, refNode);
    if (b.validation)
        b.predictedReference(refNode, classMatrix, responses);
    return 0;
}

// The nearest centroid of each sample under the model's distance, after
// the model's centring and scaling (1-based, as the model's own
// "Cluster"), the distances to every centroid and the samples per cluster.
int NewSampleApply::kMeans(NewSampleBuilder& b)
{
    const auto* m = modelAs<NodeModelKMeans>(b);
    if (!m)
        return -1;
    arma::uvec labels;
    arma::mat distances;
    const int code = m->predictClusters(b.X, labels, distances, b.message);
    if (code != 0)
        return code;
    // The number of clusters is read from the distances, which have one column per centroid, so
    // titles and sizes fit them.
    const int k = int(distances.n_cols);
    const QStringList clusters = numberedTitles(QStringLiteral("Cluster %1"), k);
    // Clusters have no reference values to be compared with, so the run is a prediction even when
    // a validation was asked for.
    b.validation = false;
    b.A = 1;
    b.node->setComponents(1);
    // The labels count from 0 and are shown from 1, so label 0 becomes cluster 1. They are
    // converted to floating point before the 1 is added, as results are stored in that type.
    b.result(QStringLiteral("Cluster"), arma::conv_to<arma::mat>::from(labels) + 1.0, {QStringLiteral("Cluster")});
    b.result(QStringLiteral("Distances"), distances, clusters);
    arma::mat sizes(arma::uword(k), 1, arma::fill::zeros);
    // Counts with the labels from 0, which serve directly as row indices: labels 0, 0, 2 with
    // three clusters give 2, 0, 1. A cluster without samples keeps its 0, and a label beyond the
    // last row is skipped.
    for (arma::uword l : labels)
        if (l < sizes.n_rows)
            sizes(l, 0) += 1.0;
    NewSampleBuilder::add(b.results, QStringLiteral("Cluster Sizes"), sizes, clusters, {QStringLiteral("Samples")});
    b.calibrationCopy(NodeType::FolderResults, QStringLiteral("Centroids"));
    return 0;
}

// QT_TRANSLATE_NOOP only marks the text for translation and leaves the pointer at the English
// literal. Code that shows it has to translate it with the same context,
// "KVB::Interfaces::NewSampleResults", or the translation is not found.
const char* const NewSampleApply::hcaRefusal = QT_TRANSLATE_NOOP(
    "KVB::Interfaces::NewSampleResults",
    "A hierarchical clustering cannot be applied to new samples: its tree places no sample it was not built on, "
    "and the model keeps no number of classes to assign them to.");

} // namespace Interfaces
} // namespace KVB
