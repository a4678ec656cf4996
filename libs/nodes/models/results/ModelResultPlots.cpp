#include "nodes/models/results/ModelResultPlots.h"

#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelX.h"

#include "nodes/models/results/NodeMLRBetaCoefficients.h"
#include "nodes/models/results/NodeMLRPredictedReference.h"
#include "nodes/models/results/NodePCABiPlot.h"
#include "nodes/models/results/NodePCACalValERSamples.h"
#include "nodes/models/results/NodePCAExplained.h"
#include "nodes/models/results/NodePCAInfluence.h"
#include "nodes/models/results/NodePCAInfluence2.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/models/results/NodePCALoading.h"
#include "nodes/models/results/NodePCAResiduals.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/models/results/NodePCRBetaCoefficients.h"
#include "nodes/models/results/NodePCRBiPlot.h"
#include "nodes/models/results/NodePCRExteriorXYLoadings.h"
#include "nodes/models/results/NodePCRInfluence2.h"
#include "nodes/models/results/NodePCRLeverageHotellingT2.h"
#include "nodes/models/results/NodePCRLoading.h"
#include "nodes/models/results/NodePCRPredictedReference.h"
#include "nodes/models/results/NodePCRResiduals.h"
#include "nodes/models/results/NodePCRScores.h"
#include "nodes/models/results/NodePCRXOrY_ERCalVal.h"
#include "nodes/models/results/NodePCRXYERCalVal.h"
#include "nodes/models/results/NodePCRXYLoadings.h"
#include "nodes/models/results/NodePLSBetaCoefficients.h"
#include "nodes/models/results/NodePLSBiPlot.h"
#include "nodes/models/results/NodePLSExteriorXYLoadings.h"
#include "nodes/models/results/NodePLSInfluence2.h"
#include "nodes/models/results/NodePLSLeverageHotellingT2.h"
#include "nodes/models/results/NodePLSLoading.h"
#include "nodes/models/results/NodePLSLoadingWeights.h"
#include "nodes/models/results/NodePLSPredictedReference.h"
#include "nodes/models/results/NodePLSResiduals.h"
#include "nodes/models/results/NodePLSScores.h"
#include "nodes/models/results/NodePLSXOrY_ERCalVal.h"
#include "nodes/models/results/NodePLSXYERCalVal.h"
#include "nodes/models/results/NodePLSXYLoadings.h"

namespace KVB {
namespace Interfaces {

namespace {

struct Sources
{
    NodeModel* model;
    NodeBase* results;
    NodeBase* validation;
    QStringList yNames;

    NodeMatrix* res(const char* tag) const { return find(results, tag); }
    NodeMatrix* val(const char* tag) const { return find(validation, tag); }
    static NodeMatrix* find(NodeBase* folder, const char* tag)
    {
        return folder ? qobject_cast<NodeMatrix*>(
                            folder->GetSubNodeByTag(NodeType::MatrixDataRef, QString::fromLatin1(tag), false))
                      : nullptr;
    }
};

// A matrix of the plot's own: source transposed (components in rows), its
// names swapped. Null when there is no source.
NodeMatrix* transposedChild(NodeBase* plot, NodeMatrix* source, const QString& tag)
{
    if (!source)
        return nullptr;
    const arma::mat& v = *source->getMat();
    auto* m = new NodeMatrixDataRef(tag, arma::mat(v.t()), true, true);
    m->SetTag(tag);
    const QVector<QStringList>& rows = source->getRowNames();
    const QVector<QStringList>& cols = source->getColNames();
    if (!cols.isEmpty() && cols.first().size() == int(v.n_cols))
        for (int i = 0; i < cols.first().size(); ++i)
            m->setRowName(i, 0, cols.first().at(i));
    if (!rows.isEmpty() && rows.first().size() == int(v.n_rows))
        for (int j = 0; j < rows.first().size(); ++j)
            m->setColName(0, j, rows.first().at(j));
    plot->PushBackChildNode(m);
    return m;
}

// The reference Y values: fitted plus residual of the first block (one
// column per response), named like the model's responses.
NodeMatrix* referenceChild(NodeBase* plot, NodeMatrix* fit, NodeMatrix* residuals, const QStringList& yNames)
{
    if (!fit || !residuals || yNames.isEmpty())
        return nullptr;
    const arma::mat& f = *fit->getMat();
    const arma::mat& r = *residuals->getMat();
    const arma::uword m = arma::uword(yNames.size());
    if (f.n_cols < m || r.n_cols < m || f.n_rows != r.n_rows)
        return nullptr;
    const QString tag = QStringLiteral("Reference Y");
    auto* ref = new NodeMatrixDataRef(tag, arma::mat(f.cols(0, m - 1) + r.cols(0, m - 1)), true, true);
    ref->SetTag(tag);
    const QVector<QStringList>& rows = fit->getRowNames();
    if (!rows.isEmpty() && rows.first().size() == int(f.n_rows))
        for (int i = 0; i < rows.first().size(); ++i)
            ref->setRowName(i, 0, rows.first().at(i));
    for (int j = 0; j < yNames.size(); ++j)
        ref->setColName(0, j, yNames.at(j));
    plot->PushBackChildNode(ref);
    return ref;
}

template <class T>
T* addPlot(NodeBase* folder, const NodeModel* model, const QString& tag, const QStringList& yNames)
{
    auto* node = new T(tag);
    node->SetTag(tag);
    node->setSuggestedPC(model->getSuggestedPC());
    node->setYNames(yNames);
    const int start = model->getSuggestedPC() > 0 ? model->getSuggestedPC() - 1 : 0;
    node->setViewState(QStringLiteral("component"), start);
    node->setAtSuggested(model->getSuggestedPC() > 0);
    folder->PushBackChildNode(node);
    return node;
}

template <class Scores>
void scores(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<Scores>(f, s.model, QStringLiteral("Scores"), s.yNames);
    n->setCalScores(s.res("X Scores"));
    n->setValScores(s.val("Test Sample Scores"));
    n->setEllipse(s.res("Hotelling T2 Ellipse"));
    n->setCurrentPlotNodeMatrix(n->getCalScores(), true);
    if (n->getCalScores())
        n->setGuid1Guid2Proprty(int(n->getCalScores()->getMat()->n_rows));
}

template <class T>
void leverage(NodeBase* f, const Sources& s, const QString& tag)
{
    auto* n = addPlot<T>(f, s.model, tag, s.yNames);
    n->setT2(s.res("Hotelling T2"));
    n->setLeverage(s.res("Sample Leverage"));
    n->setLimits(s.res("Hotelling T2 Limits"));
    n->setCurrentPlotNodeMatrix(n->getT2(), true);
    n->lineProperty(QStringLiteral("main"));
}

template <class T>
void residuals(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("Residuals"), s.yNames);
    n->setResiduals(s.val("X Sample Q Residuals"));
    n->setCurrentPlotNodeMatrix(n->getResiduals(), true);
    n->lineProperty(QStringLiteral("main"));
}

template <class T>
void explained(NodeBase* f, const Sources& s, const QString& tag, bool withY)
{
    auto* n = addPlot<T>(f, s.model, tag, s.yNames);
    n->setExplainedXCal(s.val("Explained X Total Variance"));
    n->setExplainedXVal(s.val("Explained X Total Validation Variance"));
    n->setResidualXCal(s.val("X Total Residuals"));
    n->setResidualXVal(s.val("X Total Validation Residuals"));
    if (withY) {
        n->setExplainedYCal(s.val("Explained Y Total Variance"));
        n->setExplainedYVal(s.val("Explained Y Total Validation Variance"));
        n->setResidualYCal(s.val("Y Total Residuals"));
        n->setResidualYVal(s.val("Y Total Validation Residuals"));
    }
    n->lineProperty(QStringLiteral("cal"));
    n->lineProperty(QStringLiteral("val"));
}

template <class T>
void sampleVariance(NodeBase* f, const Sources& s, bool y)
{
    auto* n = addPlot<T>(f, s.model, y ? QStringLiteral("Y Sample Explained Variance & Residuals")
                                       : QStringLiteral("X Sample Explained Variance & Residuals"), s.yNames);
    if (y) {
        n->setResidualCal(s.val("Y Sample Residuals"));
        n->setResidualVal(s.val("Y Sample Validation Residuals"));
        n->setExplainedCal(s.val("Explained Y Sample Variance"));
        n->setExplainedVal(s.val("Explained Y Sample Validation Variance"));
    } else {
        n->setResidualCal(s.val("X Sample Residuals"));
        n->setResidualVal(s.val("X Sample Validation Residuals"));
        n->setExplainedCal(s.val("Explained X Sample Variance"));
        n->setExplainedVal(s.val("Explained X Sample Validation Variance"));
    }
    n->setCurrentPlotNodeMatrix(n->getResidualCal(), true);
    n->lineProperty(QStringLiteral("cal"));
    n->lineProperty(QStringLiteral("val"));
}

template <class T>
void influence2(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("Influence2"), s.yNames);
    n->setT2Cal(s.res("Hotelling T2"));
    n->setT2Val(s.res("Hotelling T2 Validation"));
    n->setLeverageCal(s.res("Sample Leverage"));
    n->setLeverageVal(s.val("Test Sample Leverage"));
    n->setQResiduals(s.val("X Sample Q Residuals"));
    n->setCurrentPlotNodeMatrix(n->getT2Cal(), true);
    if (n->getT2Cal())
        n->setGuid1Guid2Proprty(int(n->getT2Cal()->getMat()->n_rows));
}

template <class T>
void loadings(NodeBase* f, const Sources& s, bool withY)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("Loadings"), s.yNames);
    n->setXLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    if (withY)
        n->setYLoadings(transposedChild(n, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
    n->setCurrentPlotNodeMatrix(n->getXLoadings(), false);
    n->lineProperty(QStringLiteral("x"));
    n->dotProperty(QStringLiteral("y"));
}

template <class T>
void xyLoadings(NodeBase* f, const Sources& s, const QString& tag, bool xLine)
{
    auto* n = addPlot<T>(f, s.model, tag, s.yNames);
    n->setXLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    n->setYLoadings(transposedChild(n, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
    n->setCurrentPlotNodeMatrix(n->getXLoadings(), false);
    if (xLine)
        n->lineProperty(QStringLiteral("x"));
    else
        n->dotProperty(QStringLiteral("x"));
    n->dotProperty(QStringLiteral("y"));
}

template <class T>
void biplot(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("BiPlot"), s.yNames);
    n->setScores(s.res("X Scores"));
    n->setLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    n->setCurrentPlotNodeMatrix(n->getScores(), true);
    if (n->getScores())
        n->setGuid1Guid2Proprty(int(n->getScores()->getMat()->n_rows));
}

template <class T>
void coefficients(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("Beta Coefficients"), s.yNames);
    n->setCoefficients(s.res("Beta Coefficients"));
    n->setCurrentPlotNodeMatrix(n->getCoefficients(), false);
    n->lineProperty(QStringLiteral("main"));
}

template <class T>
void predicted(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.model, QStringLiteral("Predicted vs. Reference"), s.yNames);
    n->setPredictedCal(s.val("Y Predicted Calibration"));
    n->setPredictedVal(s.val("Y Predicted Validation"));
    n->setReferenceY(referenceChild(n, n->getPredictedCal(), s.val("Y Residuals"), s.yNames));
    n->setCurrentPlotNodeMatrix(n->getPredictedCal(), true);
    if (n->getPredictedCal())
        n->setGuid1Guid2Proprty(int(n->getPredictedCal()->getMat()->n_rows));
}

NodeBase* plotsFolder(NodeModel* model)
{
    auto* f = new NodeFolder(NodeType::FolderPlots, NodeFolder::defaultName(NodeType::FolderPlots));
    model->PushBackChildNode(f);
    return f;
}

} // namespace

void ModelResultPlots::build(NodeModel* model, LatentModelKind kind)
{
    const Sources s{model, model->GetSubNode(NodeType::FolderResults, false),
                    model->GetSubNode(NodeType::FolderValidation, false), model->getYNames()};
    NodeBase* f = plotsFolder(model);
    switch (kind) {
    case LatentModelKind::PCA: {
        biplot<NodePCABiPlot>(f, s);
        explained<NodePCAExplained>(f, s, QStringLiteral("Explained"), false);
        leverage<NodePCALeverageHotellingT2>(f, s, QStringLiteral("Hotelling's T2"));
        auto* inf = addPlot<NodePCAInfluence>(f, model, QStringLiteral("Influence"), s.yNames);
        inf->setLeverageCal(s.res("Sample Leverage"));
        inf->setLeverageVal(s.val("Test Sample Leverage"));
        inf->setResidualCal(s.val("X Sample Residuals"));
        inf->setResidualVal(s.val("X Sample Validation Residuals"));
        inf->setExplainedCal(s.val("Explained X Sample Variance"));
        inf->setExplainedVal(s.val("Explained X Sample Validation Variance"));
        inf->setCurrentPlotNodeMatrix(inf->getLeverageCal(), true);
        if (inf->getLeverageCal())
            inf->setGuid1Guid2Proprty(int(inf->getLeverageCal()->getMat()->n_rows));
        influence2<NodePCAInfluence2>(f, s);
        loadings<NodePCALoading>(f, s, false);
        residuals<NodePCAResiduals>(f, s);
        sampleVariance<NodePCACalValERSamples>(f, s, false);
        scores<NodePCAScores>(f, s);
        break;
    }
    case LatentModelKind::PCR:
        scores<NodePCRScores>(f, s);
        predicted<NodePCRPredictedReference>(f, s);
        coefficients<NodePCRBetaCoefficients>(f, s);
        biplot<NodePCRBiPlot>(f, s);
        influence2<NodePCRInfluence2>(f, s);
        leverage<NodePCRLeverageHotellingT2>(f, s, QStringLiteral("Leverage/Hotelling's T2"));
        loadings<NodePCRLoading>(f, s, true);
        residuals<NodePCRResiduals>(f, s);
        sampleVariance<NodePCRXOrY_ERCalVal>(f, s, false);
        sampleVariance<NodePCRXOrY_ERCalVal>(f, s, true);
        xyLoadings<NodePCRXYLoadings>(f, s, QStringLiteral("XY Loadings Scatter"), false);
        xyLoadings<NodePCRExteriorXYLoadings>(f, s, QStringLiteral("XY Loadings Line"), true);
        explained<NodePCRXYERCalVal>(f, s, QStringLiteral("XY Explained Variance & Residuals"), true);
        break;
    case LatentModelKind::PLS: {
        scores<NodePLSScores>(f, s);
        predicted<NodePLSPredictedReference>(f, s);
        coefficients<NodePLSBetaCoefficients>(f, s);
        biplot<NodePLSBiPlot>(f, s);
        leverage<NodePLSLeverageHotellingT2>(f, s, QStringLiteral("Hotelling's T2 / Leverage"));
        influence2<NodePLSInfluence2>(f, s);
        loadings<NodePLSLoading>(f, s, true);
        auto* lw = addPlot<NodePLSLoadingWeights>(f, model, QStringLiteral("Loading Weights"), s.yNames);
        lw->setXLoadingWeights(transposedChild(lw, s.res("Loading Weights"), QStringLiteral("Loading Weights")));
        lw->setYLoadings(transposedChild(lw, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
        lw->setCurrentPlotNodeMatrix(lw->getXLoadingWeights(), false);
        residuals<NodePLSResiduals>(f, s);
        sampleVariance<NodePLSXOrY_ERCalVal>(f, s, false);
        sampleVariance<NodePLSXOrY_ERCalVal>(f, s, true);
        xyLoadings<NodePLSXYLoadings>(f, s, QStringLiteral("XY Loadings Scatter"), false);
        xyLoadings<NodePLSExteriorXYLoadings>(f, s, QStringLiteral("XY Loadings Line"), true);
        explained<NodePLSXYERCalVal>(f, s, QStringLiteral("XY Explained Variance & Residuals"), true);
        break;
    }
    }
}

void ModelResultPlots::buildMLR(NodeModel* model, const QStringList& yNames)
{
    const Sources s{model, model->GetSubNode(NodeType::FolderResults, false),
                    model->GetSubNode(NodeType::FolderValidation, false), yNames};
    NodeBase* f = plotsFolder(model);
    coefficients<NodeMLRBetaCoefficients>(f, s);
    predicted<NodeMLRPredictedReference>(f, s);
}

void ModelResultPlots::buildPredicted(NodeModelX* model, NodeModelPredictedReferenceBase* n, const QStringList& yNames,
                                      const arma::vec& reference)
{
    NodeBase* f = model->GetSubNode(NodeType::FolderPlots, false);
    if (!f) {
        f = new NodeFolder(NodeType::FolderPlots, NodeFolder::defaultName(NodeType::FolderPlots));
        model->PushBackChildNode(f);
    }
    const QString tag = QStringLiteral("Predicted vs. Reference");
    n->SetName(tag);
    n->SetTag(tag);
    n->setYNames(yNames);
    n->setViewState(QStringLiteral("component"), 0);
    f->PushBackChildNode(n);
    NodeBase* val = model->GetSubNode(NodeType::FolderValidation, false);
    n->setPredictedCal(Sources::find(val, "Y Predicted Calibration"));
    n->setPredictedVal(Sources::find(val, "Y Predicted Validation"));
    NodeMatrix* fit = n->getPredictedCal();
    if (!fit || fit->getMat()->n_rows != reference.n_elem)
        return;
    const QString refTag = QStringLiteral("Reference Y");
    auto* ref = new NodeMatrixDataRef(refTag, arma::mat(reference), true, true);
    ref->SetTag(refTag);
    const QVector<QStringList>& rows = fit->getRowNames();
    if (!rows.isEmpty() && rows.first().size() == int(reference.n_elem))
        for (int i = 0; i < rows.first().size(); ++i)
            ref->setRowName(i, 0, rows.first().at(i));
    if (!yNames.isEmpty())
        ref->setColName(0, 0, yNames.first());
    n->PushBackChildNode(ref);
    n->setReferenceY(ref);
    n->setCurrentPlotNodeMatrix(fit, true);
    n->setGuid1Guid2Proprty(int(fit->getMat()->n_rows));
}

} // namespace Interfaces
} // namespace KVB
