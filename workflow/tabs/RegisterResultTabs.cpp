/*
 * Describes the result tabs of the modeling, validation and prediction kinds in one table and
 * serves it in two ways. Each row joins a factory key (kind and node type), a node class, a
 * function that creates the tab widget and a spec of the tabs to show. registerResultTabs() hands
 * the factory the keys and create functions, while resultTabSpec() finds the spec from the node's
 * meta object. The specs name fixed tabs and may point at a function in ResultLists that supplies
 * further results. The table is built on first use and shared by both functions, so a new tab
 * class needs one row here to be known to both.
 */
#include "workflow/tabs/ResultTabFactory.h"

#include <QBoxLayout>
#include <QMetaObject>

#include "modeling/PlsDaClassNotice.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/models/results/NodePCRPredictedReference.h"
#include "nodes/models/results/NodePCRScores.h"
#include "nodes/models/results/NodePLSDAResultPlots.h"
#include "nodes/models/results/NodePLSPredictedReference.h"
#include "nodes/models/results/NodePLSScores.h"
#include "nodes/models/results/NodeSVRPredictedReference.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "workflow/tabs/ResultTabWidgets.h"

using namespace KVB::Interfaces;

namespace {

using Tab = ResultTabSpec::Tab;
using Lists = ResultLists;

// The tab classes' texts, each in its class's context (lupdate reads them
// here; buildTabs translates them with the row's context).
[[maybe_unused]] const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLS", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLS2", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PCR", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_OPLS", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLS2DA", "Overview"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLS2DA", "Modeling"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PLS2DA", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_OPLSDA", "Overview"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_OPLSDA", "Modeling"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_OPLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("ModelingTabWidget_PCAMD", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PCAMD", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PCR", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PLS", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_OPLS", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_OPLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PLS2", "Other Results"),
    QT_TRANSLATE_NOOP("ValidationTabWidget_PLS2DA", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PCAMD", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PCR", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PLS", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_OPLS", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_OPLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PLSDA", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PLS2", "Other Results"),
    QT_TRANSLATE_NOOP("PredictionTabWidget_PLS2DA", "Other Results"),
};

const char* const kDiagnostics = "Prediction Diagnostics";

// The fixed tabs.
template <class Window>
Tab plot(int type)
{
    // Window and type are independent: the PLS2-DA row opens NodePLSDAScores plots in
    // MdiPLSScores. A plot tab is described by its type alone and leaves the tag null.
    return {Tab::Plot, type, nullptr, &ResultTabSpec::make<Window>, false};
}
// A matrix shown by tag, so the type stays 0 and there is no window function.
Tab overview(const char* tag = kDiagnostics) { return {Tab::Overview, 0, tag, nullptr, false}; }
// Carries neither type nor tag, as the tab kind alone says what to show. The PLS2 and PLS2-DA rows
// of models and validations use it in place of overview().
Tab diagnosticsPerY() { return {Tab::OverviewPerY, 0, nullptr, nullptr, false}; }
// The recursive flag is off unless asked for: the predicted tables of the per-child prediction
// rows set it, the SVC and SVR ones do not.
Tab result(const char* tag, bool recursive = false) { return {Tab::Result, 0, tag, nullptr, recursive}; }
// Differs from result() only in the tab kind, and has no recursive choice.
Tab validation(const char* tag) { return {Tab::Validation, 0, tag, nullptr, false}; }

// A kind with its chooser filled from a list, from pairs under each child,
// or with fixed tabs only.
ResultTabSpec listed(const char* context, QVector<Tab> tabs, const Lists::List& (*list)(), bool recursive,
                     bool nameFolders = false)
{
    // The spec stores the list function and does not call it, so making the table does not build
    // the result lists. Fields not set here keep the defaults of ResultTabSpec.
    ResultTabSpec s{context, std::move(tabs)};
    s.list = list;
    s.listRecursive = recursive;
    s.nameFolders = nameFolders;
    return s;
}
ResultTabSpec perChild(const char* context, QVector<Tab> tabs, const Lists::Pairs& (*pairs)())
{
    // Sets pairs instead of list. A pair holds a type and a tag but no folder, so there is no
    // folder or recursion setting to pass on.
    ResultTabSpec s{context, std::move(tabs)};
    s.pairs = pairs;
    return s;
}
// Leaves both list and pairs at their defaults; the SVC and SVR rows use this in the three kinds.
ResultTabSpec fixed(const char* context, QVector<Tab> tabs) { return ResultTabSpec{context, std::move(tabs)}; }

// Above a PLS-DA model's results: what they mean for more than two classes.
void addClassNotice(ResultTabWidgetBase& tabs, NodeBase* node)
{
    // The hook takes a plain NodeBase so that it fits the spec's finish pointer. For another node
    // class, or a null node, the cast gives null and the class count below becomes 0.
    auto* model = qobject_cast<NodeModelPLSDA*>(node);
    auto* notice = new PlsDaClassNotice(&tabs);
    // Index 0 puts the notice above whatever the layout already holds. With a layout that is not a
    // box layout the notice stays a child of the tabs but is not placed in the layout.
    if (auto* box = qobject_cast<QBoxLayout*>(tabs.layout()))
        box->insertWidget(0, notice);
    // n_elem is an unsigned size, hence the cast to int. A model with three classes passes 3; the
    // notice itself decides from the number what to show.
    notice->showForClasses(model ? int(model->getClasses().n_elem) : 0);
}

// One tab class: its kind and node type code in the factory, and its row.
struct TabClassRow
{
    // Kind and node type together form the key under which registerResultTabs() adds the row.
    ResultTabFactory::Kind kind;
    int nodeType;
    // The second key, used by resultTabSpec(). It points at the class's static meta object, which
    // lives as long as the program.
    const QMetaObject* nodeClass;
    // A plain function pointer, so a function stored here cannot capture anything; whatever it
    // needs must come in as the page and the node.
    ResultTabWidgetBase* (*create)(Qtitan::RibbonPage*, NodeBase*);
    ResultTabSpec spec;
};

// The node is taken only as the class its tabs show.
template <class Tabs>
TabClassRow row(ResultTabFactory::Kind kind, int nodeType, ResultTabSpec spec)
{
    using Node = typename Tabs::NodeClass;
    // The meta object and the cast below come from the same Tabs::NodeClass, so the class a row is
    // found by and the class its widget accepts cannot drift apart.
    return {kind, nodeType, &Node::staticMetaObject,
            [](Qtitan::RibbonPage* page, NodeBase* node) -> ResultTabWidgetBase* {
                // Gives null both for a null node and for a node of another class. The create
                // function then returns null instead of a widget, so its caller has to allow for
                // that.
                auto* typed = qobject_cast<Node*>(node);
                return typed ? new Tabs(page, typed, nullptr) : nullptr;
            },
            std::move(spec)};
}

// Builds one row for each tab class, ten of each kind. The tabs of a row keep the order in which
// they are written, and the context string must equal the tab class's name in kTexts, or the texts
// will not be found in translation.
QVector<TabClassRow> makeRows()
{
    const auto M = ResultTabFactory::Modeling;
    const auto V = ResultTabFactory::Validation;
    const auto P = ResultTabFactory::Prediction;
    // The windows that the model's own plots open in.
    const Tab plsScores = plot<MdiPLSScores>(NodePLSScores::Type);
    // These shared tabs are values copied into each row that names them, so a change here reaches
    // several rows. This one serves the PLS and PLS2 models.
    const Tab plsPredicted = plot<MdiPLSPredictedReference>(NodePLSPredictedReference::Type);
    const Tab oplsScores = plot<MdiOPLSScores>(NodeOPLSScores::Type);
    const Tab oplsPredicted = plot<MdiOPLSPredictedReference>(NodeOPLSPredictedReference::Type);
    const Tab oplsdaScores = plot<MdiOPLSDAScores>(NodeOPLSDAScores::Type);
    const Tab oplsdaPredicted = plot<MdiOPLSDAPredictedReference>(NodeOPLSDAPredictedReference::Type);
    // The plots of a validation or prediction.
    const Tab newScores = plot<MdiPredictionBaseScores>(NodePredictionBaseScores::Type);
    // Used by the PLS, PLS-DA, PLS2, PLS2-DA and SVR validations. The PCR validation opens the
    // same plot type in MdiPCRPredictedReference instead, and so builds its own tab.
    const Tab newPredicted = plot<MdiValidationPredictedReference>(NodeValidationPredictedReference::Type);
    // Recursive, unlike the "Y Predicted" tabs of the PCA-MD, SVC and SVR validations, which call
    // result() with the flag off.
    const Tab predicted = result("Y Predicted", true);

    // Where a row borrows a list, it borrows the function: &Lists::pls serves the PLS and O-PLS
    // models and the O-PLS-DA validation and prediction. Editing makePls() therefore changes the
    // choosers of four tab classes.
    QVector<TabClassRow> rows{
        row<ModelingTabWidget_PLS>(M, NodeType::ModelPLS,
                                   listed("ModelingTabWidget_PLS", {plsScores, plsPredicted, overview()}, &Lists::pls, false)),
        row<ModelingTabWidget_PLS2>(M, NodeType::ModelPLS2,
                                    listed("ModelingTabWidget_PLS2", {plsScores, plsPredicted, diagnosticsPerY()},
                                           &Lists::pls2, true)),
        row<ModelingTabWidget_PCR>(M, NodeType::ModelPCR,
                                   listed("ModelingTabWidget_PCR",
                                          {plot<MdiPCRScores>(NodePCRScores::Type),
                                           plot<MdiPCRPredictedReference>(NodePCRPredictedReference::Type), overview()},
                                          &Lists::pcr, false)),
        // The same further results as a PLS model, with the PLS plot types.
        row<ModelingTabWidget_OPLS>(M, NodeType::ModelOPLS,
                                    listed("ModelingTabWidget_OPLS", {oplsScores, oplsPredicted, overview()}, &Lists::pls,
                                           false)),
        row<ModelingTabWidget_PLSDA>(M, NodeType::ModelPLSDA, [] {
            // A lambda is needed because listed() has no argument for the finish hook, which has
            // to be set on the finished spec.
            ResultTabSpec s = listed("ModelingTabWidget_PLSDA",
                                     {plot<MdiPLSDAScores>(NodePLSDAScores::Type),
                                      plot<MdiPLSDAPredictedReference>(NodePLSDAPredictedReference::Type), overview()},
                                     &Lists::plsda, true);
            // The one row with a finish hook. addClassNotice() casts to NodeModelPLSDA, so on
            // another kind's row it would see no classes.
            s.finish = &addClassNotice;
            return s;
        }()),
        // The PLS windows take the PLS-DA scores and predicted-versus-reference plots.
        row<ModelingTabWidget_PLS2DA>(M, NodeType::ModelPLS2DA,
                                      listed("ModelingTabWidget_PLS2DA",
                                             {plot<MdiPLSScores>(NodePLSDAScores::Type),
                                              plot<MdiPLSPredictedReference>(NodePLSDAPredictedReference::Type),
                                              diagnosticsPerY()},
                                             &Lists::pls2da, true, true)),
        row<ModelingTabWidget_OPLSDA>(M, NodeType::ModelOPLSDA,
                                      listed("ModelingTabWidget_OPLSDA", {oplsdaScores, oplsdaPredicted, overview()},
                                             &Lists::oplsda, true, true)),
        row<ModelingTabWidget_PCAMD>(M, NodeType::ModelPCAMD,
                                     listed("ModelingTabWidget_PCAMD",
                                            {plot<MdiPCAScores>(NodePCAScores::Type), overview(),
                                             validation("Y Predicted Validation")},
                                            &Lists::pcamd, true)),
        row<ModelingTabWidget_SVC>(M, NodeType::ModelSVC,
                                   fixed("ModelingTabWidget_SVC",
                                         {overview(), validation("Y Predicted Calibration"),
                                          validation("Y Predicted Validation")})),
        row<ModelingTabWidget_SVR>(M, NodeType::ModelSVR,
                                   fixed("ModelingTabWidget_SVR",
                                         {overview(), plot<MdiSVRPredictedReference>(NodeSVRPredictedReference::Type),
                                          validation("Y Predicted Calibration"), validation("Y Predicted Validation"),
                                          validation("Y Predicted Error Calibration"),
                                          validation("Y Predicted Error Validation")})),

        row<ValidationTabWidget_PCAMD>(V, NodeType::ValidationPCAMD,
                                       listed("ValidationTabWidget_PCAMD",
                                              {plot<MdiPCAScores>(NodePredictionBaseScores::Type), result("Errors"),
                                               result("Y Predicted")},
                                              &Lists::validationPCAMD, false)),
        // The further results of a PCR model.
        row<ValidationTabWidget_PCR>(V, NodeType::ValidationPCR,
                                     listed("ValidationTabWidget_PCR",
                                            {plot<MdiPCRScores>(NodePCRScores::Type),
                                             plot<MdiPCRPredictedReference>(NodeValidationPredictedReference::Type),
                                             overview()},
                                            &Lists::pcr, false)),
        row<ValidationTabWidget_PLS>(V, NodeType::ValidationPLS,
                                     listed("ValidationTabWidget_PLS", {newScores, newPredicted, overview()},
                                            &Lists::validationPLS, false)),
        // The further results of an O-PLS prediction.
        row<ValidationTabWidget_OPLS>(V, NodeType::ValidationOPLS,
                                      listed("ValidationTabWidget_OPLS", {oplsScores, oplsPredicted, overview()},
                                             &Lists::predictionOPLS, true)),
        // The further results of a PLS model.
        row<ValidationTabWidget_OPLSDA>(V, NodeType::ValidationOPLSDA,
                                        listed("ValidationTabWidget_OPLSDA", {oplsdaScores, oplsdaPredicted, overview()},
                                               &Lists::pls, false)),
        row<ValidationTabWidget_PLSDA>(V, NodeType::ValidationPLSDA,
                                       listed("ValidationTabWidget_PLSDA", {newScores, newPredicted, overview()},
                                              &Lists::validationPLSDA, true)),
        row<ValidationTabWidget_SVC>(V, NodeType::ValidationSVC,
                                     fixed("ValidationTabWidget_SVC", {result("Accuracy"), result("Y Predicted")})),
        row<ValidationTabWidget_SVR>(V, NodeType::ValidationSVR,
                                     fixed("ValidationTabWidget_SVR", {overview(), newPredicted, result("Y Predicted"),
                                                                       result("Y Predicted Errors")})),
        row<ValidationTabWidget_PLS2>(V, NodeType::ValidationPLS2,
                                      listed("ValidationTabWidget_PLS2", {newScores, newPredicted, diagnosticsPerY()},
                                             &Lists::validationPLS2, true)),
        row<ValidationTabWidget_PLS2DA>(V, NodeType::ValidationPLS2DA,
                                        listed("ValidationTabWidget_PLS2DA", {newScores, newPredicted, diagnosticsPerY()},
                                               &Lists::validationPLS2DA, true)),

        row<PredictionTabWidget_PCAMD>(P, NodeType::PredictionPCAMD,
                                       perChild("PredictionTabWidget_PCAMD", {newScores, predicted},
                                                &Lists::predictionPCAMD)),
        row<PredictionTabWidget_PCR>(P, NodeType::PredictionPCR,
                                     perChild("PredictionTabWidget_PCR", {predicted, newScores}, &Lists::predictionPCR)),
        row<PredictionTabWidget_PLS>(P, NodeType::PredictionPLS,
                                     perChild("PredictionTabWidget_PLS", {predicted, newScores}, &Lists::predictionPLS)),
        row<PredictionTabWidget_OPLS>(P, NodeType::PredictionOPLS,
                                      listed("PredictionTabWidget_OPLS", {oplsScores, oplsPredicted, overview()},
                                             &Lists::predictionOPLS, true)),
        // The results of a model, with the PLS plot types.
        row<PredictionTabWidget_OPLSDA>(P, NodeType::PredictionOPLSDA,
                                        listed("PredictionTabWidget_OPLSDA", {oplsdaScores, oplsdaPredicted, overview()},
                                               &Lists::pls, false)),
        row<PredictionTabWidget_PLSDA>(P, NodeType::PredictionPLSDA,
                                       perChild("PredictionTabWidget_PLSDA", {predicted, newScores},
                                                &Lists::predictionPLSDA)),
        row<PredictionTabWidget_SVC>(P, NodeType::PredictionSVC,
                                     fixed("PredictionTabWidget_SVC", {result("Y Predicted")})),
        row<PredictionTabWidget_SVR>(P, NodeType::PredictionSVR,
                                     fixed("PredictionTabWidget_SVR", {result("Y Predicted")})),
        // A PLS2 prediction offers what a PLS-DA prediction offers.
        row<PredictionTabWidget_PLS2>(P, NodeType::PredictionPLS2,
                                      perChild("PredictionTabWidget_PLS2", {predicted, newScores},
                                               &Lists::predictionPLSDA)),
        row<PredictionTabWidget_PLS2DA>(P, NodeType::PredictionPLS2DA,
                                        perChild("PredictionTabWidget_PLS2DA",
                                                 {predicted, result("Class Predicted", true), newScores},
                                                 &Lists::predictionPLS2DA)),
    };
    return rows;
}

// The table is made on the first call and kept until the program ends. This is what lets
// resultTabSpec() return references into it; a table made anew for each call would leave them
// dangling.
const QVector<TabClassRow>& rows()
{
    static const QVector<TabClassRow> r = makeRows();
    return r;
}

} // namespace

const ResultTabSpec& resultTabSpec(const QMetaObject& nodeClass)
{
    // Meta objects are compared by address, so the class must match exactly: a subclass of a row's
    // node class is not found. The first match wins, so two rows with the same node class would
    // leave the second one's spec unreachable.
    for (const TabClassRow& r : rows())
        if (r.nodeClass == &nodeClass)
            return r.spec;
    // Every tab class has its row; without one it shows no tabs.
    Q_ASSERT_X(false, "resultTabSpec", nodeClass.className());
    // Reached only where the assertion is compiled out. It is static because the function returns
    // a reference, and its empty tab list and null context mean there is nothing to show.
    static const ResultTabSpec none{nullptr, {}};
    return none;
}

// Hands over only the keys and the create functions; the specs stay here and are fetched through
// resultTabSpec(). The factory must outlive this call but need not keep a link to the table, since
// the create functions are plain code.
void registerResultTabs(ResultTabFactory& factory)
{
    for (const TabClassRow& r : rows())
        factory.add(r.kind, r.nodeType, r.create);
}
