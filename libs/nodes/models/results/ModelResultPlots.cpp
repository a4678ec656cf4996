/*
 * Fills a model's plots folder with plot nodes and hands each node the matrices it draws, looked
 * up by tag in the model's results and validation folders. The public entry points pick the plot
 * classes or take ready nodes; small templates file a node under the folder and set its matrices,
 * so one template serves several model families. A matrix that fits as it stands is handed over
 * directly, while a transposed or recombined one becomes a child of the plot itself. The result
 * matrices must be in place before an entry point runs, because the lookups happen at once.
 */
#include "nodes/models/results/ModelResultPlots.h"

#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/props/LineProperty.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelX.h"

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
#include "nodes/models/results/NodePLSDAResultPlots.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "nodes/props/DotProperty.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

namespace {

// Bundles what the builders read from a model, so that they need only a folder and this record.
// Both folder pointers may be null; each lookup then yields null instead of failing.
struct Sources
{
    int suggested;   // 1-based, -1 for none
    NodeBase* results;
    NodeBase* validation;
    QStringList yNames;

    NodeMatrix* res(const char* tag) const { return find(results, tag); }
    NodeMatrix* val(const char* tag) const { return find(validation, tag); }
    // A null folder, an unknown tag and a node that is not a matrix all end as null, since
    // qobject_cast passes null through. Callers hand that null on to the setters and test it only
    // where they read the matrix themselves.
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
    // Only a reference to the source's values; the arma::mat built from v.t() below is a separate
    // copy, so the model's matrix keeps its orientation. Loadings of 200 variables by 5 components
    // become 5 rows by 200 columns.
    const arma::mat& v = *source->getMat();
    auto* m = new NodeMatrixDataRef(tag, arma::mat(v.t()), true, true);
    m->SetTag(tag);
    const QVector<QStringList>& rows = source->getRowNames();
    const QVector<QStringList>& cols = source->getColNames();
    // Names are taken over only if the first name list has exactly one entry per component; a list
    // of another length is skipped, which leaves the new rows without names from the source and
    // keeps the indices within the matrix.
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
// column per response), named like the model's responses; its rows are the
// fitted matrix's samples (same GUIDs).
NodeMatrix* referenceChild(NodeBase* plot, NodeMatrix* fit, NodeMatrix* residuals, const QStringList& yNames)
{
    // The test for empty names also protects the column range below: with m = 0 the unsigned m - 1
    // would wrap round to a huge index.
    if (!fit || !residuals || yNames.isEmpty())
        return nullptr;
    const arma::mat& f = *fit->getMat();
    const arma::mat& r = *residuals->getMat();
    const arma::uword m = arma::uword(yNames.size());
    // Both matrices need at least one full block of m columns and the same number of rows. More
    // columns are fine: with 2 responses and 5 components there are 10, and only columns 0 and 1
    // are used.
    if (f.n_cols < m || r.n_cols < m || f.n_rows != r.n_rows)
        return nullptr;
    const QString tag = QStringLiteral("Reference Y");
    // Since a residual is reference minus fitted, their sum gives the reference back whichever
    // component is taken, and the first block suffices. A fitted 4.8 with a residual of 0.2 gives
    // 5.0.
    auto* ref = new NodeMatrixDataRef(tag, arma::mat(f.cols(0, m - 1) + r.cols(0, m - 1)), true, true);
    ref->SetTag(tag);
    const QVector<QStringList>& rows = fit->getRowNames();
    if (!rows.isEmpty() && rows.first().size() == int(f.n_rows))
        for (int i = 0; i < rows.first().size(); ++i)
            ref->setRowName(i, 0, rows.first().at(i));
    for (int j = 0; j < yNames.size(); ++j)
        ref->setColName(0, j, yNames.at(j));
    // The row GUIDs tie each reference value to the same sample as the fitted value in that row;
    // names alone would not identify the sample.
    ModelResultNodes::shareRowGUIDs(ref, fit->getRowGUIDs());
    plot->PushBackChildNode(ref);
    return ref;
}

// The validation line is drawn in red, as the validation values of the
// tables are.
void redValidationLine(NodeModelResultPlot* n)
{
    // Does nothing if the plot hands back no property for the validation line.
    if (LineProperty* p = n->lineProperty(QStringLiteral("val"))) {
        p->lineColor = QColor(Qt::red);
        p->symbolBrushColor = QColor(Qt::red);
        p->symbolPenColor = QColor(Qt::red);
    }
}

// Files a plot node made with its tag as name in the folder.
template <class T>
T* placePlot(T* node, NodeBase* folder, int suggested, const QString& tag, const QStringList& yNames)
{
    node->SetTag(tag);
    node->setSuggestedPC(suggested);
    node->setYNames(yNames);
    // The suggested number counts from 1 and the view state from 0, so 3 opens the plot at item 2.
    // Without a suggestion (-1) the plot opens at item 0 and is marked as not being at the
    // suggested one.
    node->setViewState(QStringLiteral("component"), suggested > 0 ? suggested - 1 : 0);
    node->setAtSuggested(suggested > 0);
    folder->PushBackChildNode(node);
    return node;
}

// Makes the node and files it before the caller sets any matrix, so the node is already in the
// folder while it is being filled. The order of these calls is therefore the order of the plots in
// the folder.
template <class T>
T* addPlot(NodeBase* folder, int suggested, const QString& tag, const QStringList& yNames)
{
    return placePlot(new T(tag), folder, suggested, tag, yNames);
}

// Calibration scores come from the results folder and test scores from the validation folder; both
// are the model's own matrices, not copies.
template <class Scores>
void scores(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<Scores>(f, s.suggested, QStringLiteral("Scores"), s.yNames);
    n->setCalScores(s.res("X Scores"));
    n->setValScores(s.val("Test Sample Scores"));
    n->setEllipse(s.res("Hotelling T2 Ellipse"));
    // Throughout this code the second argument is true for a matrix with one row per sample, and
    // false for loadings, weights, coefficients and S-plot values.
    n->setCurrentPlotNodeMatrix(n->getCalScores(), true);
    // The scores may be missing, and the row count is read through the pointer, so the call has to
    // be skipped for null.
    if (n->getCalScores())
        n->setGuid1Guid2Proprty(int(n->getCalScores()->getMat()->n_rows));
}

// T2 and leverage share one plot, which starts on T2. The tag is a parameter because the model
// families title this plot differently.
template <class T>
void leverage(NodeBase* f, const Sources& s, const QString& tag)
{
    auto* n = addPlot<T>(f, s.suggested, tag, s.yNames);
    n->setT2(s.res("Hotelling T2"));
    n->setLeverage(s.res("Sample Leverage"));
    n->setLimits(s.res("Hotelling T2 Limits"));
    n->setCurrentPlotNodeMatrix(n->getT2(), true);
    n->lineProperty(QStringLiteral("main"));
}

// The Q residuals are looked up in the validation folder although they have no validation
// counterpart in this plot.
template <class T>
void residuals(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.suggested, QStringLiteral("Residuals"), s.yNames);
    n->setResiduals(s.val("X Sample Q Residuals"));
    n->setCurrentPlotNodeMatrix(n->getResiduals(), true);
    n->lineProperty(QStringLiteral("main"));
}

// Variance and residual curves of the whole model. Calibration and validation values both lie in
// the validation folder, so only the tag tells them apart. PCA passes withY as false because it
// has no responses.
template <class T>
void explained(NodeBase* f, const Sources& s, const QString& tag, bool withY)
{
    auto* n = addPlot<T>(f, s.suggested, tag, s.yNames);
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
    // The calibration line is requested here and keeps its own colours; only the validation line
    // is recoloured.
    n->lineProperty(QStringLiteral("cal"));
    redValidationLine(n);
}

// One plot class serves both blocks: y selects the tag and the four matrices. Families with
// responses call this twice and get two nodes, while PCA calls it once with false.
template <class T>
void sampleVariance(NodeBase* f, const Sources& s, bool y)
{
    auto* n = addPlot<T>(f, s.suggested, y ? QStringLiteral("Y Sample Explained Variance & Residuals")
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
    // Residuals are what the plot starts on, for either block; the explained variances are merely
    // attached.
    n->setCurrentPlotNodeMatrix(n->getResidualCal(), true);
    n->lineProperty(QStringLiteral("cal"));
    redValidationLine(n);
}

// Sets T2 and leverage side by side, each with its validation values, against the Q residuals.
template <class T>
void influence2(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.suggested, QStringLiteral("Influence2"), s.yNames);
    n->setT2Cal(s.res("Hotelling T2"));
    // The folder does not follow from calibration or validation: the T2 validation values lie in
    // the results folder, but the test leverage lies in the validation folder. Swapping res and
    // val here would make the lookup return null.
    n->setT2Val(s.res("Hotelling T2 Validation"));
    n->setLeverageCal(s.res("Sample Leverage"));
    n->setLeverageVal(s.val("Test Sample Leverage"));
    n->setQResiduals(s.val("X Sample Q Residuals"));
    n->setQResidualsVal(s.val("X Sample Validation Q Residuals"));
    n->setCurrentPlotNodeMatrix(n->getT2Cal(), true);
    if (n->getT2Cal())
        n->setGuid1Guid2Proprty(int(n->getT2Cal()->getMat()->n_rows));
}

// Loadings are stored with variables in rows, and the plot wants one row per component, so it gets
// transposed children of its own. Without withY the Y loadings are not set at all.
template <class T>
void loadings(NodeBase* f, const Sources& s, bool withY)
{
    auto* n = addPlot<T>(f, s.suggested, QStringLiteral("Loadings"), s.yNames);
    n->setXLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    if (withY)
        n->setYLoadings(transposedChild(n, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
    n->setCurrentPlotNodeMatrix(n->getXLoadings(), false);
    n->lineProperty(QStringLiteral("x"));
    n->dotProperty(QStringLiteral("y"));
}

// Serves both the scatter and the line version of the plot: xLine decides whether X is requested
// as a line or as dots. Y is requested as dots in both.
template <class T>
void xyLoadings(NodeBase* f, const Sources& s, const QString& tag, bool xLine)
{
    auto* n = addPlot<T>(f, s.suggested, tag, s.yNames);
    n->setXLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    n->setYLoadings(transposedChild(n, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
    n->setCurrentPlotNodeMatrix(n->getXLoadings(), false);
    if (xLine)
        n->lineProperty(QStringLiteral("x"));
    else
        n->dotProperty(QStringLiteral("x"));
    n->dotProperty(QStringLiteral("y"));
}

// The scores are the model's own matrix, while the loadings are a transposed copy under the plot.
template <class T>
void biplot(NodeBase* f, const Sources& s)
{
    auto* n = addPlot<T>(f, s.suggested, QStringLiteral("BiPlot"), s.yNames);
    n->setScores(s.res("X Scores"));
    n->setLoadings(transposedChild(n, s.res("X Loadings"), QStringLiteral("X Loadings")));
    n->setCurrentPlotNodeMatrix(n->getScores(), true);
    if (n->getScores())
        n->setGuid1Guid2Proprty(int(n->getScores()->getMat()->n_rows));
}

// Takes the base class rather than a template type, so that it can fill both the nodes made here
// and those a caller of buildRegression brings along.
void fillCoefficients(NodeModelBetaCoefficientsBase* n, const Sources& s)
{
    n->setCoefficients(s.res("Beta Coefficients"));
    n->setCurrentPlotNodeMatrix(n->getCoefficients(), false);
    n->lineProperty(QStringLiteral("main"));
}

template <class T>
void coefficients(NodeBase* f, const Sources& s)
{
    fillCoefficients(addPlot<T>(f, s.suggested, QStringLiteral("Beta Coefficients"), s.yNames), s);
}

// Fills a node that is already filed; shared by the latent variable models and buildRegression.
void fillPredicted(NodeModelPredictedReferenceBase* n, const Sources& s)
{
    n->setPredictedCal(s.val("Y Predicted Calibration"));
    n->setPredictedVal(s.val("Y Predicted Validation"));
    // Has to come after setPredictedCal, because the fitted matrix is read back from the node. If
    // the fitted values, the residuals or the response names are missing, the plot gets a null
    // reference.
    n->setReferenceY(referenceChild(n, n->getPredictedCal(), s.val("Y Residuals"), s.yNames));
    n->setCurrentPlotNodeMatrix(n->getPredictedCal(), true);
    if (n->getPredictedCal())
        n->setGuid1Guid2Proprty(int(n->getPredictedCal()->getMat()->n_rows));
}

template <class T>
void predicted(NodeBase* f, const Sources& s)
{
    fillPredicted(addPlot<T>(f, s.suggested, QStringLiteral("Predicted vs. Reference"), s.yNames), s);
}

// The classes of the PLS plots of one model family.
struct PlsPlots
{
    using Scores = NodePLSScores;
    using Predicted = NodePLSPredictedReference;
    using Coefficients = NodePLSBetaCoefficients;
    using BiPlot = NodePLSBiPlot;
    using Leverage = NodePLSLeverageHotellingT2;
    using Influence = NodePLSInfluence2;
    using Loading = NodePLSLoading;
    using LoadingWeights = NodePLSLoadingWeights;
    using Residuals = NodePLSResiduals;
    using SampleVariance = NodePLSXOrY_ERCalVal;
    using XYLoadings = NodePLSXYLoadings;
    using ExteriorXYLoadings = NodePLSExteriorXYLoadings;
    using Explained = NodePLSXYERCalVal;
};

// The discriminant counterparts under the same alias names. plsPlots reads the aliases through its
// template parameter, so a plot added there needs an alias in both structs or one of the two
// instantiations will not compile.
struct PlsDaPlots
{
    using Scores = NodePLSDAScores;
    using Predicted = NodePLSDAPredictedReference;
    using Coefficients = NodePLSDABetaCoefficients;
    using BiPlot = NodePLSDABiPlot;
    using Leverage = NodePLSDALeverageHotellingT2;
    using Influence = NodePLSDAInfluence2;
    using Loading = NodePLSDALoading;
    using LoadingWeights = NodePLSDALoadingWeights;
    using Residuals = NodePLSDAResiduals;
    using SampleVariance = NodePLSDAXOrY_ERCalVal;
    using XYLoadings = NodePLSDAXYLoadings;
    using ExteriorXYLoadings = NodePLSDAExteriorXYLoadings;
    using Explained = NodePLSDAXYERCalVal;
};

// Files the full set of PLS plots for the family F, which supplies nothing but the classes; tags,
// matrices and order are the same for both families.
template <class F>
void plsPlots(NodeBase* f, const Sources& s)
{
    scores<typename F::Scores>(f, s);
    predicted<typename F::Predicted>(f, s);
    coefficients<typename F::Coefficients>(f, s);
    biplot<typename F::BiPlot>(f, s);
    leverage<typename F::Leverage>(f, s, QStringLiteral("Hotelling's T2 / Leverage"));
    influence2<typename F::Influence>(f, s);
    loadings<typename F::Loading>(f, s, true);
    // Filled in place because it pairs X weights with Y loadings, a combination none of the
    // helpers sets. Both are transposed, so that row c of either belongs to component c.
    auto* lw = addPlot<typename F::LoadingWeights>(f, s.suggested, QStringLiteral("Loading Weights"), s.yNames);
    lw->setXLoadingWeights(transposedChild(lw, s.res("Loading Weights"), QStringLiteral("Loading Weights")));
    lw->setYLoadings(transposedChild(lw, s.res("Y Loadings"), QStringLiteral("Y Loadings")));
    lw->setCurrentPlotNodeMatrix(lw->getXLoadingWeights(), false);
    residuals<typename F::Residuals>(f, s);
    sampleVariance<typename F::SampleVariance>(f, s, false);
    sampleVariance<typename F::SampleVariance>(f, s, true);
    xyLoadings<typename F::XYLoadings>(f, s, QStringLiteral("XY Loadings Scatter"), false);
    xyLoadings<typename F::ExteriorXYLoadings>(f, s, QStringLiteral("XY Loadings Line"), true);
    explained<typename F::Explained>(f, s, QStringLiteral("XY Explained Variance & Residuals"), true);
}

// The classes of the O-PLS plots of one model kind.
struct OplsPlots
{
    using Coefficients = NodeOPLSBetaCoefficients;
    using BiPlot = NodeOPLSBiPlot;
    using Leverage = NodeOPLSLeverageHotellingT2;
    using Influence = NodeOPLSInfluence2;
    using Loading = NodeOPLSLoading;
    using LoadingWeights = NodeOPLSLoadingWeights;
    using Residuals = NodeOPLSResiduals;
    using Splot = NodeOPLSSplot;
    using Scores = NodeOPLSScores;
    using OLoading = NodeOPLSOLoading;
    using OScore = NodeOPLSOScore;
    using Predicted = NodeOPLSPredictedReference;
    using SampleVariance = NodeOPLSXOrY_ERCalVal;
    using Explained = NodeOPLSXYERCalVal;
    using XYLoadings = NodeOPLSXYLoadings;
    using ExteriorXYLoadings = NodeOPLSExteriorXYLoadings;
};

// Must offer the same aliases as OplsPlots, since oplsPlots is instantiated with both.
struct OplsDaPlots
{
    using Coefficients = NodeOPLSDABetaCoefficients;
    using BiPlot = NodeOPLSDABiPlot;
    using Leverage = NodeOPLSDALeverageHotellingT2;
    using Influence = NodeOPLSDAInfluence2;
    using Loading = NodeOPLSDALoading;
    using LoadingWeights = NodeOPLSDALoadingWeights;
    using Residuals = NodeOPLSDAResiduals;
    using Splot = NodeOPLSDASplot;
    using Scores = NodeOPLSDAScores;
    using OLoading = NodeOPLSDAOLoading;
    using OScore = NodeOPLSDAOScore;
    using Predicted = NodeOPLSDAPredictedReference;
    using SampleVariance = NodeOPLSDAXOrY_ERCalVal;
    using Explained = NodeOPLSDAXYERCalVal;
    using XYLoadings = NodeOPLSDAXYLoadings;
    using ExteriorXYLoadings = NodeOPLSDAExteriorXYLoadings;
};

// Gives the first name list only if it has exactly count entries, otherwise an empty list: 19
// names for 20 rows are dropped as a whole rather than shifted against the rows.
QStringList firstNames(const QVector<QStringList>& names, arma::uword count)
{
    return !names.isEmpty() && names.first().size() == int(count) ? names.first() : QStringList();
}

// A matrix of the plot's own, named like the model's results.
NodeMatrix* ownChild(NodeBase* plot, const QString& tag, const arma::mat& values, const ResultRows& rows,
                     const QStringList& cols)
{
    // An empty matrix adds no child and gives null, the same answer as for a missing source.
    if (values.is_empty())
        return nullptr;
    ModelResultNodes::addMatrix(plot, tag, values, rows, cols);
    // The new node is fetched back by its tag, so each matrix made for one plot needs a tag of its
    // own. The same tag under another plot does not clash, as the search starts at this plot.
    return qobject_cast<NodeMatrix*>(plot->GetSubNodeByTag(NodeType::MatrixDataRef, tag, false));
}

// What the O-PLS plots lay out differently from the model's folders: with
// A models (the predictive component and j = 0..A-1 orthogonal ones),
//  - predictive loadings and S-plot covariances with one row per model;
//  - "orthogonal" scores and loadings whose column (row) j >= 1 is
//    orthogonal component j, column (row) 0 the predictive component of the
//    whole model;
//  - weights [w, W_o]' and the matching y loadings (the orthogonal ones are
//    zero: y is orthogonal to every orthogonal score);
//  - T² limits and S-plot correlations from model 1 on, so that column (row)
//    c belongs to model c + 1, the model a window's item c names.
struct OplsLayout
{
    // Samples, variables and models. They stay zero when scores or loadings are missing, and A = 0
    // then makes complete() fail.
    arma::uword n = 0, p = 0, A = 0;
    ResultRows samples;
    QStringList variables, models, yNames;
    // Borrowed from the model's folders and only read; what the plots need in another shape is
    // copied by ownChild. The two CV matrices are optional and not part of complete().
    const NodeMatrix *scores = nullptr, *loadings = nullptr, *orthScores = nullptr, *orthLoadings = nullptr,
                     *scoresCV = nullptr, *orthScoresCV = nullptr, *weights = nullptr, *orthWeightsNode = nullptr, *yLoadings = nullptr,
                     *limits = nullptr, *cov = nullptr, *corr = nullptr;

    // Decides whether the plots can be built at all, so that the functions below may use the
    // pointers and column ranges unchecked.
    bool complete() const
    {
        // The order matters: the pointers are tested before they are read, and A >= 2 before A - 1
        // is used, which would wrap for A = 0. With A = 3, scores, loadings, limits, covariances
        // and correlations need 3 columns, the orthogonal matrices 2, the weights p elements and
        // the Y loadings 3.
        return scores && loadings && orthScores && orthLoadings && weights && orthWeightsNode && yLoadings && limits && cov && corr
            && A >= 2 && scores->getMat()->n_cols == A && loadings->getMat()->n_cols == A
            && orthScores->getMat()->n_cols == A - 1 && orthLoadings->getMat()->n_cols == A - 1
            && weights->getMat()->n_elem == p && orthWeightsNode->getMat()->n_cols == A - 1 && yLoadings->getMat()->n_elem == A && limits->getMat()->n_cols == A
            && cov->getMat()->n_cols == A && corr->getMat()->n_cols == A;
    }
    // Drops the title of the model without orthogonal components: of 3 titles the second and third
    // remain, matching the matrices cut to columns 1 to A - 1.
    QStringList from1() const { return models.mid(1); }

    NodeMatrix* predictiveLoadings(NodeBase* plot) const
    {
        // Turns p variables by A models into A rows by p columns, so a model is picked by its row.
        return ownChild(plot, QStringLiteral("X Loadings"), loadings->getMat()->t(), models, variables);
    }
    // Puts the last model's predictive column in front of the orthogonal ones. With A = 3 the
    // result is predictive column 2 followed by orthogonal columns 0 and 1, so orthogonal
    // component 1 stands at index 1 and the width is again A.
    arma::mat withPredictive(const arma::mat& predictive, const arma::mat& orthogonal) const
    {
        return arma::join_rows(predictive.col(A - 1), orthogonal);
    }
    // Each plot that calls this gets its own copy; the sample GUIDs in samples go with the rows.
    NodeMatrix* orthogonalScores(NodeBase* plot) const
    {
        return ownChild(plot, QStringLiteral("Orthogonal Scores"),
                        withPredictive(*scores->getMat(), *orthScores->getMat()), samples, models);
    }
    NodeMatrix* orthogonalScoresCV(NodeBase* plot) const
    {
        // Without validated scores the plot simply has no validation matrix; the calibration part
        // is built regardless.
        if (!scoresCV || !orthScoresCV)
            return nullptr;
        return ownChild(plot, QStringLiteral("Orthogonal Scores Validation"),
                        withPredictive(*scoresCV->getMat(), *orthScoresCV->getMat()), samples, models);
    }
    // Joined as variables by A first and transposed afterwards, so that row j holds component j
    // like the columns of the scores do.
    NodeMatrix* orthogonalLoadings(NodeBase* plot) const
    {
        return ownChild(plot, QStringLiteral("Orthogonal Loadings"),
                        withPredictive(*loadings->getMat(), *orthLoadings->getMat()).t(), models, variables);
    }
};

// Expects a layout that has passed complete(): the pointers and the range from 1 to A - 1 are used
// here without a further test. Plots that need the rearranged matrices are filled in place, the
// others go through the shared templates.
template <class F>
void oplsPlots(NodeBase* f, const Sources& s, const OplsLayout& L)
{
    coefficients<typename F::Coefficients>(f, s);

    auto* bi = addPlot<typename F::BiPlot>(f, s.suggested, QStringLiteral("BiPlot"), s.yNames);
    // The first pair holds the orthogonal scores and loadings, the second pair the predictive
    // ones. Scores and loadings must be paired the same way, or points and variables would belong
    // to different components.
    bi->setScores(L.orthogonalScores(bi));
    bi->setScores2(s.res("X Scores"));
    bi->setLoadings(L.orthogonalLoadings(bi));
    bi->setLoadings2(L.predictiveLoadings(bi));
    bi->setCurrentPlotNodeMatrix(bi->getScores(), true);
    // No null test is needed as in the shared templates, because complete() has established that
    // the scores exist and n is their row count.
    bi->setGuid1Guid2Proprty(int(L.n));

    leverage<typename F::Leverage>(f, s, QStringLiteral("Hotelling's T2 / Leverage"));
    // leverage() returns nothing, so its node is picked up as the folder's last child. This must
    // directly follow that call; a plot filed in between would be the last child instead.
    auto* t2 = qobject_cast<typename F::Leverage*>(f->GetChildren().last());
    // Replaces the limits leverage() has just set with a copy that lacks the first model. With A =
    // 3, columns 1 and 2 remain, and column 0 of the copy is the model with one orthogonal
    // component.
    t2->setLimits(ownChild(t2, QStringLiteral("Hotelling T2 Limits"), L.limits->getMat()->cols(1, L.A - 1),
                           firstNames(L.limits->getRowNames(), L.limits->getMat()->n_rows), L.from1()));

    influence2<typename F::Influence>(f, s);

    auto* ld = addPlot<typename F::Loading>(f, s.suggested, QStringLiteral("Loadings"), s.yNames);
    ld->setXLoadings(L.predictiveLoadings(ld));
    // The Y loadings go in as the model stores them, not transposed as in the shared loadings
    // template; only the X loadings are rearranged.
    ld->setYLoadings(s.res("Y Loadings"));
    ld->setCurrentPlotNodeMatrix(ld->getXLoadings(), false);
    ld->lineProperty(QStringLiteral("x"));
    ld->dotProperty(QStringLiteral("y"));

    auto* lw = addPlot<typename F::LoadingWeights>(f, s.suggested, QStringLiteral("Loading Weights"), s.yNames);
    // One row per weight row, filled with zeros except the first: with A = 3 and a first loading
    // of 0.8 the column is 0.8, 0, 0. It needs the same row order as the weights below.
    arma::mat yw(L.A, 1, arma::fill::zeros);
    yw(0, 0) = (*L.yLoadings->getMat())(0);
    // vectorise makes the predictive weights a column whatever their stored orientation, since
    // complete() checks only their element count. Joined with the A - 1 orthogonal columns they
    // form p by A, transposed to A rows.
    lw->setXLoadingWeights(ownChild(lw, QStringLiteral("Loading Weights"),
                                    arma::join_rows(arma::vectorise(*L.weights->getMat()), *L.orthWeightsNode->getMat()).t(),
                                    L.models, L.variables));
    lw->setYLoadings(ownChild(lw, QStringLiteral("Y Loadings"), yw, L.models, L.yNames));
    lw->setCurrentPlotNodeMatrix(lw->getXLoadingWeights(), false);
    lw->dotProperty(QStringLiteral("x"));
    // The Y loadings in red, as the loading weights window draws them.
    if (DotProperty* y = lw->dotProperty(QStringLiteral("y")))
        y->symbolBrushColor = y->symbolPenColor = QColor(Qt::red);

    residuals<typename F::Residuals>(f, s);

    auto* sp = addPlot<typename F::Splot>(f, s.suggested, QStringLiteral("Splot"), s.yNames);
    // Covariances keep all A rows while the correlations lose the first, so their row numbers
    // differ by one: with A = 3, covariance row 2 and correlation row 1 belong to the same model.
    sp->setCovariance(ownChild(sp, QStringLiteral("CovTX"), L.cov->getMat()->t(), L.models, L.variables));
    sp->setCorrelation(ownChild(sp, QStringLiteral("CorrTX"), L.corr->getMat()->cols(1, L.A - 1).t(), L.from1(),
                                L.variables));
    sp->setCurrentPlotNodeMatrix(sp->getCovariance(), false);
    sp->dotProperty(QStringLiteral("main"));

    auto* sc = addPlot<typename F::Scores>(f, s.suggested, QStringLiteral("Scores"), s.yNames);
    // Filled here rather than through scores(), which would also set a T2 ellipse.
    sc->setCalScores(s.res("X Scores"));
    sc->setValScores(s.val("Test Sample Scores"));
    sc->setCurrentPlotNodeMatrix(sc->getCalScores(), true);
    sc->setGuid1Guid2Proprty(int(L.n));

    auto* ol = addPlot<typename F::OLoading>(f, s.suggested, QStringLiteral("Orthogonal Loading."), s.yNames);
    // Both matrices are A rows by p columns, so one variable sits in the same column of each and
    // the two can be plotted against each other.
    ol->setPredictiveLoadings(L.predictiveLoadings(ol));
    ol->setOrthogonalLoadings(L.orthogonalLoadings(ol));
    ol->setCurrentPlotNodeMatrix(ol->getPredictiveLoadings(), false);
    ol->dotProperty(QStringLiteral("main"));

    auto* os = addPlot<typename F::OScore>(f, s.suggested, QStringLiteral("Orthogonal Scores"), s.yNames);
    os->setPredictiveCal(s.res("X Scores"));
    // A second copy of the matrix the biplot holds, since each plot owns its rearranged data. Rows
    // match those of the predictive scores sample by sample.
    os->setOrthogonalCal(L.orthogonalScores(os));
    os->setPredictiveVal(s.val("Test Sample Scores"));
    os->setOrthogonalVal(L.orthogonalScoresCV(os));
    os->setCurrentPlotNodeMatrix(os->getOrthogonalCal(), true);
    os->setGuid1Guid2Proprty(int(L.n));

    // These plots take the model's matrices unchanged, so the templates of the other families
    // serve them.
    predicted<typename F::Predicted>(f, s);
    sampleVariance<typename F::SampleVariance>(f, s, false);
    sampleVariance<typename F::SampleVariance>(f, s, true);
    explained<typename F::Explained>(f, s, QStringLiteral("XY Explained Variance & Residuals"), true);

    auto* xy = addPlot<typename F::XYLoadings>(f, s.suggested, QStringLiteral("XY Loadings Scatter"), s.yNames);
    // xyLoadings() is not used here because its Y loadings would be transposed; the X matrix comes
    // from the layout, and Y straight from the results.
    xy->setXLoadings(L.predictiveLoadings(xy));
    xy->setYLoadings(s.res("Y Loadings"));
    xy->setCurrentPlotNodeMatrix(xy->getXLoadings(), false);
    xy->dotProperty(QStringLiteral("x"));
    xy->dotProperty(QStringLiteral("y"));

    auto* ex = addPlot<typename F::ExteriorXYLoadings>(f, s.suggested, QStringLiteral("XY Loadings Line"), s.yNames);
    ex->setXLoadings(L.predictiveLoadings(ex));
    ex->setYLoadings(s.res("Y Loadings"));
    ex->setCurrentPlotNodeMatrix(ex->getXLoadings(), false);
    ex->lineProperty(QStringLiteral("x"));
    ex->dotProperty(QStringLiteral("y"));
}

// A classifier's latent-variable plots are the discriminant ones.
bool isClassifier(const NodeBase* model)
{
    // A node type without a registered kind counts as not being a classifier.
    const ModelKind* kind = ModelKinds::find(model->GetNodeType());
    return kind && kind->purpose == ModelKind::Classification;
}

// Adds a new folder on every call, so an entry point that uses it is meant to run once per model.
// buildPredicted looks for an existing folder first.
NodeBase* plotsFolder(NodeBase* model)
{
    auto* f = new NodeFolder(NodeType::FolderPlots, NodeFolder::defaultName(NodeType::FolderPlots));
    model->PushBackChildNode(f);
    return f;
}

} // namespace

// Builds all plots of a PCA, PCR or PLS model. The calls differ in order and titles between the
// kinds, and both show in the folder, so the cases are not interchangeable.
void ModelResultPlots::build(NodeModel* model, LatentModelKind kind, const QStringList& yNames)
{
    const Sources s{model->getSuggestedPC(), model->GetSubNode(NodeType::FolderResults, false),
                    model->GetSubNode(NodeType::FolderValidation, false), yNames};
    NodeBase* f = plotsFolder(model);
    switch (kind) {
    case LatentModelKind::PCA: {
        biplot<NodePCABiPlot>(f, s);
        explained<NodePCAExplained>(f, s, QStringLiteral("Explained"), false);
        leverage<NodePCALeverageHotellingT2>(f, s, QStringLiteral("Hotelling's T2"));
        // Has no template because no other kind uses it: it sets leverage against the sample
        // residuals and explained variances, where influence2 uses T2 and Q residuals.
        auto* inf = addPlot<NodePCAInfluence>(f, s.suggested, QStringLiteral("Influence"), s.yNames);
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
    case LatentModelKind::PLS:
        // PLS and PLS-DA arrive as the same kind; the model's registered purpose decides between
        // the two sets of classes.
        if (isClassifier(model))
            plsPlots<PlsDaPlots>(f, s);
        else
            plsPlots<PlsPlots>(f, s);
        break;
    }
}

// For regression models that have just these two plots. The caller makes the nodes, and their
// names serve as tags, so they must be named before the call; filing them happens here.
void ModelResultPlots::buildRegression(NodeModel* model, const QStringList& yNames,
                                       NodeModelBetaCoefficientsBase* coefficients,
                                       NodeModelPredictedReferenceBase* predicted)
{
    const Sources s{model->getSuggestedPC(), model->GetSubNode(NodeType::FolderResults, false),
                    model->GetSubNode(NodeType::FolderValidation, false), yNames};
    NodeBase* f = plotsFolder(model);
    fillCoefficients(placePlot(coefficients, f, s.suggested, coefficients->GetName(), s.yNames), s);
    fillPredicted(placePlot(predicted, f, s.suggested, predicted->GetName(), s.yNames), s);
}

// Adds the predicted plot to a model that may already have a plots folder. The reference values
// are passed in, so no residual matrix is needed, and they form a single column for one response.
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
    // These models are opened at item 0, and no suggested component is set, unlike in placePlot.
    n->setViewState(QStringLiteral("component"), 0);
    f->PushBackChildNode(n);
    NodeBase* val = model->GetSubNode(NodeType::FolderValidation, false);
    n->setPredictedCal(Sources::find(val, "Y Predicted Calibration"));
    n->setPredictedVal(Sources::find(val, "Y Predicted Validation"));
    NodeMatrix* fit = n->getPredictedCal();
    // If there are no fitted values, or their count differs from the reference (say 30 against
    // 28), the samples cannot be paired. The plot then stays in the folder with its predictions
    // but without a reference.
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
    // Pairs the two matrices by sample, as referenceChild does for the computed reference.
    ModelResultNodes::shareRowGUIDs(ref, fit->getRowGUIDs());
    n->PushBackChildNode(ref);
    n->setReferenceY(ref);
    n->setCurrentPlotNodeMatrix(fit, true);
    n->setGuid1Guid2Proprty(int(fit->getMat()->n_rows));
}

// Gathers the matrices of an O-PLS model into a layout, checks it and builds the plots. Here the
// caller states whether the model is discriminant; the registered kind is not asked.
void ModelResultPlots::buildOpls(NodeModelOPLS* model, bool discriminant)
{
    // Sources: the suggested model is named by its orthogonal components.
    const int suggested = model->getSuggestedPC();
    // A suggested total of 3 components means 2 orthogonal ones, and placePlot then opens item 1,
    // the model with 2 orthogonal components. A total of 1, or none, becomes -1, so the plots open
    // at item 0.
    const Sources s{suggested > 1 ? suggested - 1 : -1, model->GetSubNode(NodeType::FolderResults, false),
                    model->GetSubNode(NodeType::FolderValidation, false), model->getYNames()};
    // The orthogonal matrices sit under a folder of their own and reuse tags such as X Scores, so
    // they have to be searched from that folder and not from the results.
    NodeBase* orth = model->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Orthogonal"));
    NodeBase* f = plotsFolder(model);

    OplsLayout L;
    L.scores = s.res("X Scores");
    L.loadings = s.res("X Loadings");
    L.weights = s.res("Loading Weights");
    L.yLoadings = s.res("Y Loadings");
    L.limits = s.res("Hotelling T2 Limits");
    L.cov = s.res("CovTX");
    L.corr = s.res("CorrTX");
    L.scoresCV = s.val("Test Sample Scores");
    L.orthScores = Sources::find(orth, "X Scores");
    L.orthLoadings = Sources::find(orth, "X Loadings");
    L.orthScoresCV = Sources::find(orth, "X Scores Validation");
    L.orthWeightsNode = Sources::find(orth, "Orthogonal Weights");
    // The sizes need both matrices. The first names are checked against the row counts, and the
    // GUIDs are taken along so that rearranged scores still refer to the model's samples.
    if (L.scores && L.loadings) {
        L.n = L.scores->getMat()->n_rows;
        L.p = L.loadings->getMat()->n_rows;
        L.A = L.scores->getMat()->n_cols;
        L.samples = ResultRows(firstNames(L.scores->getRowNames(), L.n), L.scores->getRowGUIDs());
        L.variables = firstNames(L.loadings->getRowNames(), L.p);
    }
    // Titles are made for all A models; from1() later cuts the first one where a matrix starts at
    // the second model.
    L.models = NodeModelOPLS::modelTitles(int(L.A));
    L.yNames = s.yNames;
    // Every window offers the models with orthogonal components only: a
    // model of one component has no plots.
    if (!L.complete())
        return;
    // Both branches build the same plots from the same layout and differ only in the node classes.
    if (discriminant)
        oplsPlots<OplsDaPlots>(f, s, L);
    else
        oplsPlots<OplsPlots>(f, s, L);
}

} // namespace Interfaces
} // namespace KVB
