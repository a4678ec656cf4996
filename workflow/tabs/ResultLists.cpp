/*
 * Builds the lists of results and plots that a model, validation or prediction kind offers beyond
 * its fixed tabs. Entries are made by two helpers, matrices() and plots(), which append a folder,
 * a type and a tag. The make functions combine these with shared runs of tags, so kinds with
 * common results differ only in the pieces they add, skip or reorder. Predictions other than O-PLS
 * take another path: one merged table is filtered by a bit for each kind and gives pairs without a
 * folder. The public functions at the end build their list on the first call and return the same
 * object from then on.
 */
#include "workflow/tabs/ResultLists.h"

#include "nodes/core/NodeTypes.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "nodes/models/results/NodePCABiPlot.h"
#include "nodes/models/results/NodePCACalValERSamples.h"
#include "nodes/models/results/NodePCAExplained.h"
#include "nodes/models/results/NodePCAInfluence.h"
#include "nodes/models/results/NodePCAInfluence2.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/models/results/NodePCALoading.h"
#include "nodes/models/results/NodePCAResiduals.h"
#include "nodes/models/results/NodePCRBetaCoefficients.h"
#include "nodes/models/results/NodePCRBiPlot.h"
#include "nodes/models/results/NodePCRExteriorXYLoadings.h"
#include "nodes/models/results/NodePCRInfluence2.h"
#include "nodes/models/results/NodePCRLeverageHotellingT2.h"
#include "nodes/models/results/NodePCRLoading.h"
#include "nodes/models/results/NodePCRResiduals.h"
#include "nodes/models/results/NodePCRXOrY_ERCalVal.h"
#include "nodes/models/results/NodePCRXYERCalVal.h"
#include "nodes/models/results/NodePCRXYLoadings.h"
#include "nodes/models/results/NodePLSBetaCoefficients.h"
#include "nodes/models/results/NodePLSBiPlot.h"
#include "nodes/models/results/NodePLSDAResultPlots.h"
#include "nodes/models/results/NodePLSExteriorXYLoadings.h"
#include "nodes/models/results/NodePLSInfluence2.h"
#include "nodes/models/results/NodePLSLeverageHotellingT2.h"
#include "nodes/models/results/NodePLSLoading.h"
#include "nodes/models/results/NodePLSLoadingWeights.h"
#include "nodes/models/results/NodePLSResiduals.h"
#include "nodes/models/results/NodePLSXOrY_ERCalVal.h"
#include "nodes/models/results/NodePLSXYERCalVal.h"
#include "nodes/models/results/NodePLSXYLoadings.h"
#include "nodes/predict/PredictionResultPlots.h"

#include <initializer_list>

using namespace KVB::Interfaces;

namespace {

using List = ResultLists::List;
using Pairs = ResultLists::Pairs;
using F = ResultLists::Folder;

// Matrix entries share this one type, so only folder and tag tell them apart.
constexpr int Matrix = NodeType::MatrixDataRef;

// Appends the tags in the given order and leaves earlier entries alone, so a list can be put
// together from several calls. It does not check for duplicates.
void matrices(List& l, F folder, std::initializer_list<const char*> tags)
{
    for (const char* t : tags)
        l.push_back({folder, Matrix, t});
}

// Plot entries go to the Plots folder. One type may stand under two tags, as the X and Y sample
// variance entries do, so code that reads the list cannot go by the type alone.
void plots(List& l, std::initializer_list<std::pair<int, const char*>> entries)
{
    for (const auto& e : entries)
        l.push_back({F::Plots, e.first, e.second});
}

// The runs of matrices of a model's validation folder.
const std::initializer_list<const char*> kExplained{
    "Explained X Total Variance",    "Explained X Total Validation Variance",    "Explained X Variable Variance",
    "Explained X Variable Validation Variance", "Explained X Sample Variance", "Explained X Sample Validation Variance",
    "Explained Y Total Variance",    "Explained Y Total Validation Variance",    "Explained Y Variable Variance",
    "Explained Y Variable Validation Variance", "Explained Y Sample Variance", "Explained Y Sample Validation Variance"};
// Used only through plsValidation(), so the PLS, PLS2 and PCR lists have these two tags and the
// PLS-DA, PLS2-DA, O-PLS-DA and PCA-MD lists do not.
const std::initializer_list<const char*> kErrors{"RMS Error of Calibration", "RMS Error of Validation"};
// Part of each model list here, right after the explained variances except where plsValidation()
// puts the RMS errors between them.
const std::initializer_list<const char*> kTestSamples{"Test Sample Scores", "Test Sample Leverage"};
// Ten tags with no Y data among them, which is why the PCA-MD list can take the run whole.
const std::initializer_list<const char*> kXResiduals{
    "X Total Residuals",  "X Total Validation Residuals", "X Variable Residuals",       "X Variable Validation Residuals",
    "X Sample Residuals", "X Sample Validation Residuals", "X DModX",                   "X DModX Validation",
    "X Sample Q Residuals", "X Sample Validation Q Residuals"};
// The order matters: makePls2da() cuts off the first four by position. A tag inserted among them
// would push "Y Studentized Validation Residuals" into that list.
const std::initializer_list<const char*> kYResiduals{
    "Y Residuals",          "Y Validation Residuals",       "Y Studentized Residuals", "Y Studentized Validation Residuals",
    "Y Total Residuals",    "Y Total Validation Residuals", "Y Variable Residuals",    "Y Variable Validation Residuals",
    "Y Sample Residuals",   "Y Sample Validation Residuals", "Y DModY",                "Y DModY Validation"};
// The PLS2-DA list leaves this run out and has two "Class Predicted" matrices instead.
const std::initializer_list<const char*> kYPredicted{"Y Predicted Calibration", "Y Predicted Validation",
                                                     "Y Predicted Error Calibration", "Y Predicted Error Validation"};

void plsPlots(List& l)
{
    // Twelve entries shared by the PLS and PLS2 lists. The two sample variance entries have the
    // same type, and so does no other pair here.
    plots(l, {{NodePLSBetaCoefficients::Type, "Beta Coefficients"},
              {NodePLSBiPlot::Type, "BiPlot"},
              {NodePLSLeverageHotellingT2::Type, "Hotelling's T2 / Leverage"},
              {NodePLSInfluence2::Type, "Influence2"},
              {NodePLSLoading::Type, "Loadings"},
              {NodePLSLoadingWeights::Type, "Loading Weights"},
              {NodePLSResiduals::Type, "Residuals"},
              {NodePLSXOrY_ERCalVal::Type, "X Sample Explained Variance & Residuals"},
              {NodePLSXOrY_ERCalVal::Type, "Y Sample Explained Variance & Residuals"},
              {NodePLSXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSExteriorXYLoadings::Type, "XY Loadings Line"},
              {NodePLSXYERCalVal::Type, "XY Explained Variance & Residuals"}});
}

void plsValidation(List& l)
{
    // Adds 12 + 2 + 2 + 10 + 12 + 4 = 42 entries. The inner lists are only handles to the shared
    // arrays, so naming them in this loop copies no tags.
    for (const auto& run : {kExplained, kErrors, kTestSamples, kXResiduals, kYResiduals, kYPredicted})
        matrices(l, F::Validation, run);
}

// The PLS-DA plot entries, the first eight of them.
void plsdaPlotsHead(List& l)
{
    // Nine entries drawn from eight plot types, since NodePLSDAXOrY_ERCalVal stands once for X and
    // once for Y. The callers add the three XY plots themselves because they want them in
    // different orders.
    plots(l, {{NodePLSDABetaCoefficients::Type, "Beta Coefficients"},
              {NodePLSDABiPlot::Type, "BiPlot"},
              {NodePLSDALeverageHotellingT2::Type, "Hotelling's T2 / Leverage"},
              {NodePLSDAInfluence2::Type, "Influence2"},
              {NodePLSDALoading::Type, "Loadings"},
              {NodePLSDALoadingWeights::Type, "Loading Weights"},
              {NodePLSDAResiduals::Type, "Residuals"},
              {NodePLSDAXOrY_ERCalVal::Type, "X Sample Explained Variance & Residuals"},
              {NodePLSDAXOrY_ERCalVal::Type, "Y Sample Explained Variance & Residuals"}});
}

// The longest-shared list: besides the PLS model, the O-PLS model and the O-PLS-DA validation and
// prediction use it through ResultLists::pls(). It holds 21 results, 42 validation matrices and 12
// plots, 75 entries in all.
List makePls()
{
    List l;
    matrices(l, F::Result,
             {"Beta Coefficients", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Loading Weights",
              "Q2Y", "R2X", "R2Y", "SR", "Sample Leverage", "Variable Leverage", "VIP", "Wstar", "X Means",
              "X Weights", "Y Means", "Y Weights", "X Loadings", "Y Loadings", "X Scores", "Y Scores"});
    plsValidation(l);
    plsPlots(l);
    return l;
}

// The PLS list without its "Beta Coefficients" matrix and with "SR" moved ahead of "R2X", which
// leaves 74 entries.
List makePls2()
{
    List l;
    matrices(l, F::Result,
             {"Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Loading Weights", "Q2Y", "SR", "R2X",
              "R2Y", "Sample Leverage", "Variable Leverage", "VIP", "Wstar", "X Means", "X Weights", "Y Means",
              "Y Weights", "X Loadings", "Y Loadings", "X Scores", "Y Scores"});
    plsValidation(l);
    // Still brings a "Beta Coefficients" entry, but as a plot, so the missing matrix does not
    // remove the tag from the list altogether.
    plsPlots(l);
    return l;
}

// Also used for a PCR validation. Compared with PLS it has no loading weights, "SR", "Variable
// Leverage", "VIP", "Wstar" or "Y Scores", so 15 results remain.
List makePcr()
{
    List l;
    matrices(l, F::Result,
             {"Beta Coefficients", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Q2Y", "R2X",
              "R2Y", "Sample Leverage", "X Means", "X Weights", "Y Means", "Y Weights", "X Loadings", "Y Loadings",
              "X Scores"});
    // The validation matrices are the same 42 as for PLS; only the plots need types of their own.
    plsValidation(l);
    // Not a copy of plsPlots() with other types: there is no loading weights plot, and the
    // leverage entry is tagged "Leverage/Hotelling's T2", the other way round from PLS. Code that
    // looks for a plot by its PLS tag will not find this one.
    plots(l, {{NodePCRBetaCoefficients::Type, "Beta Coefficients"},
              {NodePCRBiPlot::Type, "BiPlot"},
              {NodePCRInfluence2::Type, "Influence2"},
              {NodePCRLeverageHotellingT2::Type, "Leverage/Hotelling's T2"},
              {NodePCRLoading::Type, "Loadings"},
              {NodePCRResiduals::Type, "Residuals"},
              {NodePCRXOrY_ERCalVal::Type, "X Sample Explained Variance & Residuals"},
              {NodePCRXOrY_ERCalVal::Type, "Y Sample Explained Variance & Residuals"},
              {NodePCRXYLoadings::Type, "XY Loadings Scatter"},
              {NodePCRExteriorXYLoadings::Type, "XY Loadings Line"},
              {NodePCRXYERCalVal::Type, "XY Explained Variance & Residuals"}});
    return l;
}

// Adds the classification figures, such as sensitivity, specificity and AUC, each with its
// validation twin.
List makePlsda()
{
    List l;
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "Errors",
              "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Q2Y", "R2X",
              "R2Y", "SR", "Sample Leverage", "Variable Leverage", "Sensitivity", "Sensitivity Validation", "VIP",
              "Wstar", "X Means", "Y Means", "X Loadings", "Y Loadings", "X Weights", "Loading Weights", "X Scores",
              "Y Scores"});
    // The runs of plsValidation() without kErrors, hence 40 entries instead of 42. The
    // classification errors are listed among the results above.
    for (const auto& run : {kExplained, kTestSamples, kXResiduals, kYResiduals, kYPredicted})
        matrices(l, F::Validation, run);
    plsdaPlotsHead(l);
    // The explained variance plot comes first here and last in makePls2da(), which is why these
    // three are not part of plsdaPlotsHead().
    plots(l, {{NodePLSDAXYERCalVal::Type, "XY Explained Variance & Residuals"},
              {NodePLSDAXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSDAExteriorXYLoadings::Type, "XY Loadings Line"}});
    return l;
}

// Holds the same 28 result tags as the PLS-DA list in another order; the real differences are in
// the validation folder, which has 34 entries against 40.
List makePls2da()
{
    List l;
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "Errors",
              "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Loading Weights",
              "Q2Y", "R2X", "R2Y", "Sample Leverage", "Variable Leverage", "SR", "Sensitivity",
              "Sensitivity Validation", "VIP", "Wstar", "X Means", "X Weights", "Y Means", "X Loadings", "Y Loadings",
              "X Scores", "Y Scores"});
    // The predicted classes lead the validation folder, ahead of the explained variances.
    matrices(l, F::Validation, {"Class Predicted Calibration", "Class Predicted Validation"});
    for (const auto& run : {kExplained, kTestSamples, kXResiduals})
        matrices(l, F::Validation, run);
    // The Y residual run without its first four.
    const List yResiduals = [] {
        // A separate list is filled first because matrices() can only append a whole run; the cut
        // is made on the finished entries.
        List r;
        matrices(r, F::Validation, kYResiduals);
        return r;
    }();
    // Twelve entries minus four leaves eight, from "Y Total Residuals" to "Y DModY Validation". A
    // shorter run would simply give fewer entries, or none, without an error.
    l += yResiduals.mid(4);
    plsdaPlotsHead(l);
    plots(l, {{NodePLSDAXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSDAExteriorXYLoadings::Type, "XY Loadings Line"},
              {NodePLSDAXYERCalVal::Type, "XY Explained Variance & Residuals"}});
    return l;
}

// The longest list, 94 entries, and the only model list here with entries in the Overview and
// Orthogonal folders.
List makeOplsda()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    // Six of these seven tags, such as "X Scores", appear again under Result, and only "X Scores
    // Validation" does not. The folder is thus part of an entry's identity, and the O-PLS-DA
    // model's row turns on nameFolders.
    matrices(l, F::Orthogonal, {"R2X", "R2Y", "X Loadings", "Y Loadings", "X Scores", "X Scores Validation", "Y Scores"});
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "CovTX",
              "CorrTX", "Errors", "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits",
              "Loading Weights", "Q2Y", "R2X", "R2Y", "SR", "Sensitivity", "Sensitivity Validation", "Sample Leverage",
              "Variable Leverage", "VIP", "Wstar", "X Means", "X Weights", "Y Means", "X Loadings", "Y Loadings",
              "X Scores", "Y Scores"});
    // Takes the run of explained variances without one tag, so 11 of 12 are added. Making a
    // QByteArray compares the text; comparing the two const char pointers would compare addresses.
    for (const char* t : kExplained)
        if (QByteArray(t) != "Explained X Total Validation Variance")
            l.push_back({F::Validation, Matrix, t});
    for (const auto& run : {kTestSamples, kXResiduals})
        matrices(l, F::Validation, run);
    // Written out instead of using kYResiduals because the studentized pair is swapped: the
    // validation tag comes first here. The other ten tags are in the shared order.
    matrices(l, F::Validation,
             {"Y Residuals", "Y Validation Residuals", "Y Studentized Validation Residuals", "Y Studentized Residuals",
              "Y Total Residuals", "Y Total Validation Residuals", "Y Variable Residuals",
              "Y Variable Validation Residuals", "Y Sample Residuals", "Y Sample Validation Residuals", "Y DModY",
              "Y DModY Validation"});
    // Closes the validation folder at 11 + 2 + 10 + 12 + 4 = 39 entries.
    matrices(l, F::Validation, kYPredicted);
    // Scores and predicted versus reference are offered here although the model's row also shows
    // them as fixed tabs; the PLS and PLS-DA lists leave those two plots out.
    plots(l, {{NodeOPLSDABetaCoefficients::Type, "Beta Coefficients"},
              {NodeOPLSDABiPlot::Type, "BiPlot"},
              {NodeOPLSDALeverageHotellingT2::Type, "Hotelling's T2 / Leverage"},
              {NodeOPLSDAInfluence2::Type, "Influence2"},
              {NodeOPLSDALoading::Type, "Loadings"},
              {NodeOPLSDALoadingWeights::Type, "Loading Weights"},
              {NodeOPLSDAResiduals::Type, "Residuals"},
              {NodeOPLSDASplot::Type, "Splot"},
              {NodeOPLSDAScores::Type, "Scores"},
              {NodeOPLSDAOLoading::Type, "Orthogonal Loading."},
              {NodeOPLSDAOScore::Type, "Orthogonal Scores"},
              {NodeOPLSDAPredictedReference::Type, "Predicted vs. Reference"},
              {NodeOPLSDAXOrY_ERCalVal::Type, "X Sample Explained Variance & Residuals"},
              {NodeOPLSDAXOrY_ERCalVal::Type, "Y Sample Explained Variance & Residuals"},
              {NodeOPLSDAXYERCalVal::Type, "XY Explained Variance & Residuals"},
              {NodeOPLSDAXYLoadings::Type, "XY Loadings Scatter"},
              {NodeOPLSDAExteriorXYLoadings::Type, "XY Loadings Line"}});
    return l;
}

// X results with a single Y matrix, "Y Predicted": 9 results, 19 validation matrices and 8 plots.
List makePcamd()
{
    List l;
    matrices(l, F::Result,
             {"Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Sample Leverage", "X Means",
              "X Weights", "X Loadings", "X Scores", "X Eigen Values"});
    // Counts positions so that the first six tags of kExplained are kept, which are exactly the X
    // ones. The loop still runs over the six Y tags without adding them. Putting a Y tag among the
    // first six would let it into this list.
    int k = 0;
    for (const char* t : kExplained)
        if (k++ < 6)
            l.push_back({F::Validation, Matrix, t});
    matrices(l, F::Validation, kTestSamples);
    matrices(l, F::Validation, kXResiduals);
    matrices(l, F::Validation, {"Y Predicted"});
    // Has both an influence plot and an "Influence2" plot, and types of its own, since the PLS
    // ones are not used for this kind.
    plots(l, {{NodePCABiPlot::Type, "BiPlot"},
              {NodePCAExplained::Type, "Explained"},
              {NodePCALeverageHotellingT2::Type, "Hotelling's T2"},
              {NodePCAInfluence::Type, "Influence"},
              {NodePCAInfluence2::Type, "Influence2"},
              {NodePCALoading::Type, "Loadings"},
              {NodePCAResiduals::Type, "Residuals"},
              {NodePCACalValERSamples::Type, "X Sample Explained Variance & Residuals"}});
    return l;
}

// The merged table of the prediction lists: a row belongs to the kinds
// whose bit is set.
enum Kind { PCAMD = 1, PCR = 2, PLS = 4, PLSDA = 8, PLS2DA = 16, All = 31 };

// The rows are written once for the five kinds instead of once per kind, so their order is common
// to the resulting lists.
struct Row
{
    int type;
    const char* tag;
    // A sum of Kind bits. All & ~PLS is 31 - 4 = 27, every kind but PLS. A new kind would need the
    // next bit, 32, and All raised to 63, after which the rows marked All would include it.
    int kinds;
};

// Of these 27 rows PCA-MD gets 24, PCR 23, PLS 23, PLS-DA 24 and PLS2-DA 25. PLS alone has no
// "Scores" row, and "Loading Weights" is a matrix here although the PLS validation list offers it
// as a plot.
const Row kPredictionRows[] = {
    {Matrix, "Explained X Total Variance", All},
    {Matrix, "Explained X Variable Variance", All & ~PCAMD},
    {Matrix, "Projected Explained X Variable Variance", PCAMD},
    {Matrix, "Explained X Sample Variance", All},
    {Matrix, "X Distance", PCAMD},
    {Matrix, "Hotelling T2", All},
    {Matrix, "Sample Leverage", All},
    {Matrix, "X Scores", All},
    {Matrix, "X DModX", All},
    {Matrix, "X Total Residuals", All},
    {Matrix, "X Variable Residuals", All},
    {Matrix, "X Sample Residuals", All},
    {Matrix, "X Sample Q Residuals", All},
    {Matrix, "Y Predicted", All},
    {Matrix, "Class Predicted", PLS2DA},
    {NodePLSBetaCoefficients::Type, "Beta Coefficients", All},
    {NodePredictionBaseBiplot::Type, "BiPlot", All},
    {NodePredictionBaseHotellingT2Leverage::Type, "Hotelling's T2 / Leverage", All},
    {NodePredictionBaseInfluence2::Type, "Influence2", All},
    {Matrix, "Loading Weights", PLS | PLSDA | PLS2DA},
    {NodePredictionBasePredicted::Type, "Predicted", All},
    {NodePredictionBaseResiduals::Type, "Residuals", All},
    {NodePredictionBaseScores::Type, "Scores", All & ~PLS},
    {NodePredictionBaseXExplainedResiduals::Type, "X Explained & Residuals", All},
    {NodePredictionBaseXSampleExplainedResiduals::Type, "X Sample Explained Variance & Residuals", All},
    {NodePLSXYLoadings::Type, "XY Loadings Scatter", All},
    {NodePLSExteriorXYLoadings::Type, "XY Loadings Line", All},
};

// Expects a single kind bit and keeps the table's order. Given PLS, which is 4, the "X Distance"
// row with kinds 1 is skipped because 1 & 4 is 0, while "Loading Weights" with 28 is taken because
// 28 & 4 is 4. Several bits at once would give the union, and 0 an empty result.
Pairs predictionPairs(int kind)
{
    Pairs p;
    for (const Row& r : kPredictionRows)
        if (r.kinds & kind)
            p.push_back({r.type, r.tag});
    return p;
}

// A folder list and not pairs from the merged table, as it needs the Overview and Orthogonal
// folders. The O-PLS validation uses it as well as the prediction.
List makePredictionOpls()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    matrices(l, F::Orthogonal, {"X Scores"});
    // These 20 tags match, in order, the result matrices of makeValidationPls(false), but they are
    // written out here. A change to the shared validation runs below does not reach this list.
    matrices(l, F::Result,
             {"Explained X Total Variance", "Explained X Variable Variance", "Explained X Sample Variance",
              "Explained Y Total Variance", "Explained Y Variable Variance", "Explained Y Sample Variance",
              "Hotelling T2", "Sample Leverage", "X Scores", "X DModX", "X Total Residuals", "X Variable Residuals",
              "X Sample Residuals", "X Sample Q Residuals", "Y Residuals", "Y Total Residuals", "Y Variable Residuals",
              "Y Sample Residuals", "Y Predicted", "Y Predicted Errors"});
    // Two types occur twice: NodePredictionBaseScores for the predictive and the orthogonal
    // scores, and the sample variance type for X and Y. In both cases the tag is what
    // distinguishes the entries.
    plots(l, {{NodeOPLSBetaCoefficients::Type, "Beta Coefficients"},
              {NodePredictionBaseBiplot::Type, "BiPlot"},
              {NodePredictionBaseHotellingT2Leverage::Type, "Hotelling's T2 / Leverage"},
              {NodePredictionBaseInfluence2::Type, "Influence2"},
              {NodeOPLSLoadingWeights::Type, "Loading Weights"},
              {NodeValidationPredictedReference::Type, "Predicted vs. Reference"},
              {NodePredictionBasePredicted::Type, "Predicted"},
              {NodePredictionBaseResiduals::Type, "Residuals"},
              {NodePredictionBaseScores::Type, "Scores"},
              {NodePredictionBaseScores::Type, "Orthogonal Scores"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "X Sample Explained Variance & Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "Y Sample Explained Variance & Residuals"},
              {NodePredictionBaseXYExplainedResiduals::Type, "XY Explained Variance & Residuals"},
              {NodeOPLSXYLoadings::Type, "XY Loadings Scatter"},
              {NodeOPLSExteriorXYLoadings::Type, "XY Loadings Line"}});
    return l;
}

// The validation lists share their matrix head.
const std::initializer_list<const char*> kValidationExplained{
    "Explained X Total Variance", "Explained X Variable Variance", "Explained X Sample Variance",
    "Explained Y Total Variance", "Explained Y Variable Variance", "Explained Y Sample Variance"};
// Seven X tags that follow "Hotelling T2" in the PLS list, and "Sensitivity" in the PLS-DA ones.
// Keeping that tag out of the run lets the PLS-DA body put its own results around it.
const std::initializer_list<const char*> kValidationX{"Sample Leverage",    "X Scores",           "X DModX",
                                                      "X Total Residuals",  "X Variable Residuals", "X Sample Residuals",
                                                      "X Sample Q Residuals"};
// Six tags, of which the PLS2 list drops three by name. Renaming one of those here without
// changing makeValidationPls() would bring it back into the PLS2 list.
const std::initializer_list<const char*> kValidationY{"Y Residuals",        "Y Total Residuals", "Y Variable Residuals",
                                                      "Y Sample Residuals", "Y Predicted",       "Y Predicted Errors"};

// Uses none of the shared validation runs, since they include Y results that this list does not
// have and their order differs. It has 1 + 14 + 7 = 22 entries.
List makeValidationPcamd()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    matrices(l, F::Result,
             {"Errors", "Y Predicted", "X Distance", "Explained X Sample Variance", "Hotelling T2",
              "Projected Explained X Variable Variance", "Sample Leverage", "X Scores", "X DModX", "X Total Residuals",
              "X Variable Residuals", "X Sample Residuals", "X Sample Q Residuals", "Explained X Total Variance"});
    // Has no beta coefficients, loading weights or XY loadings plots, in contrast to the PLS and
    // PLS-DA validation lists.
    plots(l, {{NodePredictionBaseBiplot::Type, "BiPlot"},
              {NodePredictionBaseHotellingT2Leverage::Type, "Hotelling's T2 / Leverage"},
              {NodePredictionBaseInfluence2::Type, "Influence2"},
              {NodePredictionBaseScores::Type, "Scores"},
              {NodePredictionBaseResiduals::Type, "Residuals"},
              {NodePredictionBaseXExplainedResiduals::Type, "X Explained & Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "X Sample Explained Variance & Residuals"}});
    return l;
}

// The flag separates two kinds in one function: PLS gets 32 entries and PLS2 gets 29, with the
// plots the same for both.
List makeValidationPls(bool pls2)
{
    List l;
    matrices(l, F::Result, kValidationExplained);
    matrices(l, F::Result, {"Hotelling T2"});
    matrices(l, F::Result, kValidationX);
    for (const char* t : kValidationY) {
        // Wrapped so that == compares the text and not the pointers.
        const QByteArray tag(t);
        // For PLS2 this leaves "Y Total Residuals", "Y Variable Residuals" and "Y Sample
        // Residuals" of the six Y tags.
        if (pls2 && (tag == "Y Residuals" || tag == "Y Predicted" || tag == "Y Predicted Errors"))
            continue;
        // Pushed one at a time because matrices() adds whole runs and cannot filter.
        l.push_back({F::Result, Matrix, t});
    }
    plots(l, {{NodePLSBetaCoefficients::Type, "Beta Coefficients"},
              {NodePredictionBaseBiplot::Type, "BiPlot"},
              {NodePredictionBaseHotellingT2Leverage::Type, "Hotelling's T2 / Leverage"},
              {NodePredictionBaseInfluence2::Type, "Influence2"},
              {NodePLSLoadingWeights::Type, "Loading Weights"},
              {NodePredictionBasePredicted::Type, "Predicted"},
              {NodePredictionBaseResiduals::Type, "Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "X Sample Explained Variance & Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "Y Sample Explained Variance & Residuals"},
              {NodePredictionBaseXYExplainedResiduals::Type, "XY Explained Variance & Residuals"},
              {NodePLSXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSExteriorXYLoadings::Type, "XY Loadings Line"}});
    return l;
}

// The PLS-DA validation list from "Explained X Total Variance" to "Y Sample
// Explained Variance & Residuals".
List validationPlsdaBody()
{
    // Holds 22 matrices and 9 plots. Because it ends with plots, a caller that wants more matrices
    // must add them before it, as both callers do.
    List l;
    matrices(l, F::Result, kValidationExplained);
    // "Specificity" and "AUC" are not here: the callers put them at the head of their lists, where
    // PLS2-DA adds "Class Predicted" after them.
    matrices(l, F::Result, {"Errors", "Hotelling T2", "Sensitivity"});
    matrices(l, F::Result, kValidationX);
    matrices(l, F::Result, kValidationY);
    // Beta coefficients and loading weights use the PLS-DA plot types, while the plots between and
    // after them are the common prediction types.
    plots(l, {{NodePLSDABetaCoefficients::Type, "Beta Coefficients"},
              {NodePredictionBaseBiplot::Type, "BiPlot"},
              {NodePredictionBaseHotellingT2Leverage::Type, "Hotelling's T2 / Leverage"},
              {NodePredictionBaseInfluence2::Type, "Influence2"},
              {NodePLSDALoadingWeights::Type, "Loading Weights"},
              {NodePredictionBasePredicted::Type, "Predicted"},
              {NodePredictionBaseResiduals::Type, "Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "X Sample Explained Variance & Residuals"},
              {NodePredictionBaseXSampleExplainedResiduals::Type, "Y Sample Explained Variance & Residuals"}});
    return l;
}

// Two matrices, the body's 31 entries and three plots make 36.
List makeValidationPlsda()
{
    List l;
    matrices(l, F::Result, {"Specificity", "AUC"});
    // Appended after the leading matrices; the order of the calls is the order of the list.
    l += validationPlsdaBody();
    plots(l, {{NodePLSDAXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSDAExteriorXYLoadings::Type, "XY Loadings Line"},
              {NodePredictionBaseXYExplainedResiduals::Type, "XY Explained Variance & Residuals"}});
    return l;
}

// One entry more than the PLS-DA list, "Class Predicted", which makes 37.
List makeValidationPls2da()
{
    List l;
    matrices(l, F::Result, {"Specificity", "AUC", "Class Predicted"});
    l += validationPlsdaBody();
    // The same three plots as for PLS-DA, but with the explained variance plot first instead of
    // last.
    plots(l, {{NodePredictionBaseXYExplainedResiduals::Type, "XY Explained Variance & Residuals"},
              {NodePLSDAXYLoadings::Type, "XY Loadings Scatter"},
              {NodePLSDAExteriorXYLoadings::Type, "XY Loadings Line"}});
    return l;
}

} // namespace

// Each of these functions owns a static list made on its first call; the language makes that first
// call thread-safe. Later calls return the same object, so the reference stays valid until the
// program ends. Having no arguments, they can be stored in a tab spec as plain function pointers.
const List& ResultLists::pls() { static const List l = makePls(); return l; }
const List& ResultLists::pls2() { static const List l = makePls2(); return l; }
const List& ResultLists::pcr() { static const List l = makePcr(); return l; }
const List& ResultLists::plsda() { static const List l = makePlsda(); return l; }
const List& ResultLists::pls2da() { static const List l = makePls2da(); return l; }
const List& ResultLists::oplsda() { static const List l = makeOplsda(); return l; }
const List& ResultLists::pcamd() { static const List l = makePcamd(); return l; }

// Each passes exactly one Kind bit. Inside these member functions the bare names PCAMD to PLS2DA
// are the enumerators from above.
const Pairs& ResultLists::predictionPCAMD() { static const Pairs p = predictionPairs(PCAMD); return p; }
const Pairs& ResultLists::predictionPCR() { static const Pairs p = predictionPairs(PCR); return p; }
const Pairs& ResultLists::predictionPLS() { static const Pairs p = predictionPairs(PLS); return p; }
// Serves PLS-DA and PLS2 predictions; there is no PLS2 bit in the merged table, so a row meant for
// only one of the two cannot be expressed with it.
const Pairs& ResultLists::predictionPLSDA() { static const Pairs p = predictionPairs(PLSDA); return p; }
const Pairs& ResultLists::predictionPLS2DA() { static const Pairs p = predictionPairs(PLS2DA); return p; }
// Stands among the pair functions but returns a list with folders, so its rows use listed() and
// not perChild().
const List& ResultLists::predictionOPLS() { static const List l = makePredictionOpls(); return l; }

const List& ResultLists::validationPCAMD() { static const List l = makeValidationPcamd(); return l; }
// PLS and PLS2 call the same builder with a different flag, yet each keeps its own static list, so
// neither can change the other's.
const List& ResultLists::validationPLS() { static const List l = makeValidationPls(false); return l; }
const List& ResultLists::validationPLS2() { static const List l = makeValidationPls(true); return l; }
const List& ResultLists::validationPLSDA() { static const List l = makeValidationPlsda(); return l; }
const List& ResultLists::validationPLS2DA() { static const List l = makeValidationPls2da(); return l; }
