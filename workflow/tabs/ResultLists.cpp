#include "workflow/tabs/ResultLists.h"

#include <initializer_list>

namespace {

using List = ResultLists::List;
using Pairs = ResultLists::Pairs;
using F = ResultLists::Folder;

constexpr int Matrix = 0x207;

void matrices(List& l, F folder, std::initializer_list<const char*> tags)
{
    for (const char* t : tags)
        l.push_back({folder, Matrix, t});
}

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
const std::initializer_list<const char*> kErrors{"RMS Error of Calibration", "RMS Error of Validation"};
const std::initializer_list<const char*> kTestSamples{"Test Sample Scores", "Test Sample Leverage"};
const std::initializer_list<const char*> kXResiduals{
    "X Total Residuals",  "X Total Validation Residuals", "X Variable Residuals",       "X Variable Validation Residuals",
    "X Sample Residuals", "X Sample Validation Residuals", "X DModX",                   "X DModX Validation",
    "X Sample Q Residuals", "X Sample Validation Q Residuals"};
const std::initializer_list<const char*> kYResiduals{
    "Y Residuals",          "Y Validation Residuals",       "Y Studentized Residuals", "Y Studentized Validation Residuals",
    "Y Total Residuals",    "Y Total Validation Residuals", "Y Variable Residuals",    "Y Variable Validation Residuals",
    "Y Sample Residuals",   "Y Sample Validation Residuals", "Y DModY",                "Y DModY Validation"};
const std::initializer_list<const char*> kYPredicted{"Y Predicted Calibration", "Y Predicted Validation",
                                                     "Y Predicted Error Calibration", "Y Predicted Error Validation"};

void plsPlots(List& l)
{
    plots(l, {{0x20a125, "Beta Coefficients"},
              {0x20a10e, "BiPlot"},
              {0x20a10a, "Hotelling's T2 / Leverage"},
              {0x20b10f, "Influence2"},
              {0x20a106, "Loadings"},
              {0x20a123, "Loading Weights"},
              {0x20a122, "Residuals"},
              {0x20a126, "X Sample Explained Variance & Residuals"},
              {0x20a126, "Y Sample Explained Variance & Residuals"},
              {0x20a120, "XY Loadings Scatter"},
              {0x20a11e, "XY Loadings Line"},
              {0x20a121, "XY Explained Variance & Residuals"}});
}

void plsValidation(List& l)
{
    for (const auto& run : {kExplained, kErrors, kTestSamples, kXResiduals, kYResiduals, kYPredicted})
        matrices(l, F::Validation, run);
}

// The PLS-DA plot entries, the first eight of them.
void plsdaPlotsHead(List& l)
{
    plots(l, {{0x20e11e, "Beta Coefficients"},
              {0x20e10e, "BiPlot"},
              {0x20e121, "Hotelling's T2 / Leverage"},
              {0x20e120, "Influence2"},
              {0x20e106, "Loadings"},
              {0x20e122, "Loading Weights"},
              {0x20e124, "Residuals"},
              {0x20e126, "X Sample Explained Variance & Residuals"},
              {0x20e126, "Y Sample Explained Variance & Residuals"}});
}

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

List makePls2()
{
    List l;
    matrices(l, F::Result,
             {"Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Loading Weights", "Q2Y", "SR", "R2X",
              "R2Y", "Sample Leverage", "Variable Leverage", "VIP", "Wstar", "X Means", "X Weights", "Y Means",
              "Y Weights", "X Loadings", "Y Loadings", "X Scores", "Y Scores"});
    plsValidation(l);
    plsPlots(l);
    return l;
}

List makePcr()
{
    List l;
    matrices(l, F::Result,
             {"Beta Coefficients", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Q2Y", "R2X",
              "R2Y", "Sample Leverage", "X Means", "X Weights", "Y Means", "Y Weights", "X Loadings", "Y Loadings",
              "X Scores"});
    plsValidation(l);
    plots(l, {{0x202122, "Beta Coefficients"},
              {0x20210e, "BiPlot"},
              {0x202124, "Influence2"},
              {0x20210a, "Leverage/Hotelling's T2"},
              {0x202125, "Loadings"},
              {0x202123, "Residuals"},
              {0x202120, "X Sample Explained Variance & Residuals"},
              {0x202120, "Y Sample Explained Variance & Residuals"},
              {0x202106, "XY Loadings Scatter"},
              {0x20211f, "XY Loadings Line"},
              {0x20211e, "XY Explained Variance & Residuals"}});
    return l;
}

List makePlsda()
{
    List l;
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "Errors",
              "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Q2Y", "R2X",
              "R2Y", "SR", "Sample Leverage", "Variable Leverage", "Sensitivity", "Sensitivity Validation", "VIP",
              "Wstar", "X Means", "Y Means", "X Loadings", "Y Loadings", "X Weights", "Loading Weights", "X Scores",
              "Y Scores"});
    for (const auto& run : {kExplained, kTestSamples, kXResiduals, kYResiduals, kYPredicted})
        matrices(l, F::Validation, run);
    plsdaPlotsHead(l);
    plots(l, {{0x20e127, "XY Explained Variance & Residuals"},
              {0x20e128, "XY Loadings Scatter"},
              {0x20e11f, "XY Loadings Line"}});
    return l;
}

List makePls2da()
{
    List l;
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "Errors",
              "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Loading Weights",
              "Q2Y", "R2X", "R2Y", "Sample Leverage", "Variable Leverage", "SR", "Sensitivity",
              "Sensitivity Validation", "VIP", "Wstar", "X Means", "X Weights", "Y Means", "X Loadings", "Y Loadings",
              "X Scores", "Y Scores"});
    matrices(l, F::Validation, {"Class Predicted Calibration", "Class Predicted Validation"});
    for (const auto& run : {kExplained, kTestSamples, kXResiduals})
        matrices(l, F::Validation, run);
    // The Y residual run without its first four.
    const List yResiduals = [] {
        List r;
        matrices(r, F::Validation, kYResiduals);
        return r;
    }();
    l += yResiduals.mid(4);
    plsdaPlotsHead(l);
    plots(l, {{0x20e128, "XY Loadings Scatter"},
              {0x20e11f, "XY Loadings Line"},
              {0x20e127, "XY Explained Variance & Residuals"}});
    return l;
}

List makeOplsda()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    matrices(l, F::Orthogonal, {"R2X", "R2Y", "X Loadings", "Y Loadings", "X Scores", "X Scores Validation", "Y Scores"});
    matrices(l, F::Result,
             {"Specificity", "Specificity Validation", "AUC", "AUC Validation", "Beta Coefficients", "CovTX",
              "CorrTX", "Errors", "Errors Validation", "Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits",
              "Loading Weights", "Q2Y", "R2X", "R2Y", "SR", "Sensitivity", "Sensitivity Validation", "Sample Leverage",
              "Variable Leverage", "VIP", "Wstar", "X Means", "X Weights", "Y Means", "X Loadings", "Y Loadings",
              "X Scores", "Y Scores"});
    for (const char* t : kExplained)
        if (QByteArray(t) != "Explained X Total Validation Variance")
            l.push_back({F::Validation, Matrix, t});
    for (const auto& run : {kTestSamples, kXResiduals})
        matrices(l, F::Validation, run);
    matrices(l, F::Validation,
             {"Y Residuals", "Y Validation Residuals", "Y Studentized Validation Residuals", "Y Studentized Residuals",
              "Y Total Residuals", "Y Total Validation Residuals", "Y Variable Residuals",
              "Y Variable Validation Residuals", "Y Sample Residuals", "Y Sample Validation Residuals", "Y DModY",
              "Y DModY Validation"});
    matrices(l, F::Validation, kYPredicted);
    plots(l, {{0x20f11e, "Beta Coefficients"},
              {0x20f10e, "BiPlot"},
              {0x20f121, "Hotelling's T2 / Leverage"},
              {0x20f120, "Influence2"},
              {0x20f106, "Loadings"},
              {0x20f122, "Loading Weights"},
              {0x20f124, "Residuals"},
              {0x20f12b, "Splot"},
              {0x20f125, "Scores"},
              {0x20f12a, "Orthogonal Loading."},
              {0x20f129, "Orthogonal Scores"},
              {0x20f123, "Predicted vs. Reference"},
              {0x20f126, "X Sample Explained Variance & Residuals"},
              {0x20f126, "Y Sample Explained Variance & Residuals"},
              {0x20f127, "XY Explained Variance & Residuals"},
              {0x20f128, "XY Loadings Scatter"},
              {0x20f11f, "XY Loadings Line"}});
    return l;
}

List makePcamd()
{
    List l;
    matrices(l, F::Result,
             {"Hotelling T2", "Hotelling T2 Validation", "Hotelling T2 Limits", "Sample Leverage", "X Means",
              "X Weights", "X Loadings", "X Scores", "X Eigen Values"});
    int k = 0;
    for (const char* t : kExplained)
        if (k++ < 6)
            l.push_back({F::Validation, Matrix, t});
    matrices(l, F::Validation, kTestSamples);
    matrices(l, F::Validation, kXResiduals);
    matrices(l, F::Validation, {"Y Predicted"});
    plots(l, {{0x20110a, "BiPlot"},
              {0x201117, "Explained"},
              {0x201108, "Hotelling's T2"},
              {0x201112, "Influence"},
              {0x201113, "Influence2"},
              {0x201115, "Loadings"},
              {0x201118, "Residuals"},
              {0x201119, "X Sample Explained Variance & Residuals"}});
    return l;
}

// The merged table of the prediction lists: a row belongs to the kinds
// whose bit is set.
enum Kind { PCAMD = 1, PCR = 2, PLS = 4, PLSDA = 8, PLS2DA = 16, All = 31 };

struct Row
{
    int type;
    const char* tag;
    int kinds;
};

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
    {0x20a125, "Beta Coefficients", All},
    {0x401027, "BiPlot", All},
    {0x401023, "Hotelling's T2 / Leverage", All},
    {0x401026, "Influence2", All},
    {Matrix, "Loading Weights", PLS | PLSDA | PLS2DA},
    {0x401024, "Predicted", All},
    {0x401028, "Residuals", All},
    {0x401021, "Scores", All & ~PLS},
    {0x401022, "X Explained & Residuals", All},
    {0x401025, "X Sample Explained Variance & Residuals", All},
    {0x20a120, "XY Loadings Scatter", All},
    {0x20a11e, "XY Loadings Line", All},
};

Pairs predictionPairs(int kind)
{
    Pairs p;
    for (const Row& r : kPredictionRows)
        if (r.kinds & kind)
            p.push_back({r.type, r.tag});
    return p;
}

List makePredictionOpls()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    matrices(l, F::Orthogonal, {"X Scores"});
    matrices(l, F::Result,
             {"Explained X Total Variance", "Explained X Variable Variance", "Explained X Sample Variance",
              "Explained Y Total Variance", "Explained Y Variable Variance", "Explained Y Sample Variance",
              "Hotelling T2", "Sample Leverage", "X Scores", "X DModX", "X Total Residuals", "X Variable Residuals",
              "X Sample Residuals", "X Sample Q Residuals", "Y Residuals", "Y Total Residuals", "Y Variable Residuals",
              "Y Sample Residuals", "Y Predicted", "Y Predicted Errors"});
    plots(l, {{0x20f13e, "Beta Coefficients"},
              {0x401027, "BiPlot"},
              {0x401023, "Hotelling's T2 / Leverage"},
              {0x401026, "Influence2"},
              {0x20f142, "Loading Weights"},
              {0x40102a, "Predicted vs. Reference"},
              {0x401024, "Predicted"},
              {0x401028, "Residuals"},
              {0x401021, "Scores"},
              {0x401021, "Orthogonal Scores"},
              {0x401025, "X Sample Explained Variance & Residuals"},
              {0x401025, "Y Sample Explained Variance & Residuals"},
              {0x401029, "XY Explained Variance & Residuals"},
              {0x20f148, "XY Loadings Scatter"},
              {0x20f13f, "XY Loadings Line"}});
    return l;
}

// The validation lists share their matrix head.
const std::initializer_list<const char*> kValidationExplained{
    "Explained X Total Variance", "Explained X Variable Variance", "Explained X Sample Variance",
    "Explained Y Total Variance", "Explained Y Variable Variance", "Explained Y Sample Variance"};
const std::initializer_list<const char*> kValidationX{"Sample Leverage",    "X Scores",           "X DModX",
                                                      "X Total Residuals",  "X Variable Residuals", "X Sample Residuals",
                                                      "X Sample Q Residuals"};
const std::initializer_list<const char*> kValidationY{"Y Residuals",        "Y Total Residuals", "Y Variable Residuals",
                                                      "Y Sample Residuals", "Y Predicted",       "Y Predicted Errors"};

List makeValidationPcamd()
{
    List l;
    matrices(l, F::Overview, {"Prediction Diagnostics"});
    matrices(l, F::Result,
             {"Errors", "Y Predicted", "X Distance", "Explained X Sample Variance", "Hotelling T2",
              "Projected Explained X Variable Variance", "Sample Leverage", "X Scores", "X DModX", "X Total Residuals",
              "X Variable Residuals", "X Sample Residuals", "X Sample Q Residuals", "Explained X Total Variance"});
    plots(l, {{0x401027, "BiPlot"},
              {0x401023, "Hotelling's T2 / Leverage"},
              {0x401026, "Influence2"},
              {0x401021, "Scores"},
              {0x401028, "Residuals"},
              {0x401022, "X Explained & Residuals"},
              {0x401025, "X Sample Explained Variance & Residuals"}});
    return l;
}

List makeValidationPls(bool pls2)
{
    List l;
    matrices(l, F::Result, kValidationExplained);
    matrices(l, F::Result, {"Hotelling T2"});
    matrices(l, F::Result, kValidationX);
    for (const char* t : kValidationY) {
        const QByteArray tag(t);
        if (pls2 && (tag == "Y Residuals" || tag == "Y Predicted" || tag == "Y Predicted Errors"))
            continue;
        l.push_back({F::Result, Matrix, t});
    }
    plots(l, {{0x20a125, "Beta Coefficients"},
              {0x401027, "BiPlot"},
              {0x401023, "Hotelling's T2 / Leverage"},
              {0x401026, "Influence2"},
              {0x20a123, "Loading Weights"},
              {0x401024, "Predicted"},
              {0x401028, "Residuals"},
              {0x401025, "X Sample Explained Variance & Residuals"},
              {0x401025, "Y Sample Explained Variance & Residuals"},
              {0x401029, "XY Explained Variance & Residuals"},
              {0x20a120, "XY Loadings Scatter"},
              {0x20a11e, "XY Loadings Line"}});
    return l;
}

// The PLS-DA validation list from "Explained X Total Variance" to "Y Sample
// Explained Variance & Residuals".
List validationPlsdaBody()
{
    List l;
    matrices(l, F::Result, kValidationExplained);
    matrices(l, F::Result, {"Errors", "Hotelling T2", "Sensitivity"});
    matrices(l, F::Result, kValidationX);
    matrices(l, F::Result, kValidationY);
    plots(l, {{0x20e11e, "Beta Coefficients"},
              {0x401027, "BiPlot"},
              {0x401023, "Hotelling's T2 / Leverage"},
              {0x401026, "Influence2"},
              {0x20e122, "Loading Weights"},
              {0x401024, "Predicted"},
              {0x401028, "Residuals"},
              {0x401025, "X Sample Explained Variance & Residuals"},
              {0x401025, "Y Sample Explained Variance & Residuals"}});
    return l;
}

List makeValidationPlsda()
{
    List l;
    matrices(l, F::Result, {"Specificity", "AUC"});
    l += validationPlsdaBody();
    plots(l, {{0x20e128, "XY Loadings Scatter"},
              {0x20e11f, "XY Loadings Line"},
              {0x401029, "XY Explained Variance & Residuals"}});
    return l;
}

List makeValidationPls2da()
{
    List l;
    matrices(l, F::Result, {"Specificity", "AUC", "Class Predicted"});
    l += validationPlsdaBody();
    plots(l, {{0x401029, "XY Explained Variance & Residuals"},
              {0x20e128, "XY Loadings Scatter"},
              {0x20e11f, "XY Loadings Line"}});
    return l;
}

} // namespace

const List& ResultLists::pls() { static const List l = makePls(); return l; }
const List& ResultLists::pls2() { static const List l = makePls2(); return l; }
const List& ResultLists::pcr() { static const List l = makePcr(); return l; }
const List& ResultLists::plsda() { static const List l = makePlsda(); return l; }
const List& ResultLists::pls2da() { static const List l = makePls2da(); return l; }
const List& ResultLists::oplsda() { static const List l = makeOplsda(); return l; }
const List& ResultLists::pcamd() { static const List l = makePcamd(); return l; }

const Pairs& ResultLists::predictionPCAMD() { static const Pairs p = predictionPairs(PCAMD); return p; }
const Pairs& ResultLists::predictionPCR() { static const Pairs p = predictionPairs(PCR); return p; }
const Pairs& ResultLists::predictionPLS() { static const Pairs p = predictionPairs(PLS); return p; }
const Pairs& ResultLists::predictionPLSDA() { static const Pairs p = predictionPairs(PLSDA); return p; }
const Pairs& ResultLists::predictionPLS2DA() { static const Pairs p = predictionPairs(PLS2DA); return p; }
const List& ResultLists::predictionOPLS() { static const List l = makePredictionOpls(); return l; }

const List& ResultLists::validationPCAMD() { static const List l = makeValidationPcamd(); return l; }
const List& ResultLists::validationPLS() { static const List l = makeValidationPls(false); return l; }
const List& ResultLists::validationPLS2() { static const List l = makeValidationPls(true); return l; }
const List& ResultLists::validationPLSDA() { static const List l = makeValidationPlsda(); return l; }
const List& ResultLists::validationPLS2DA() { static const List l = makeValidationPls2da(); return l; }
