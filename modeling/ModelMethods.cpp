/*
 * Describes the model methods to MethodRegistry, so that menus, batches and the default-parameter
 * editor can offer them without knowing their classes. registerModelMethods passes each method's
 * types and strings to addLatent or addWhole. Both begin with setUp, which ties the entry to its
 * set-up dialog, then fill in panels, the optional parameter dialog, the y rule and a range check,
 * and move the finished entry into the registry. Much of an entry is callables that run later,
 * when a method is launched, shown or checked. The order of the calls is the order in which the
 * registry receives the methods.
 */
#include "modeling/ModelMethods.h"

#include "batch/CommonOPAboutBatch.h"
#include "batch/ParameterRangeCheck.h"
#include "modeling/ModelDlg_HCA.h"
#include "modeling/ModelDlg_KMeans.h"
#include "modeling/ModelDlg_KNN.h"
#include "modeling/ModelDlg_MLR.h"
#include "modeling/ModelDlg_OPLS.h"
#include "modeling/ModelDlg_OPLSDA.h"
#include "modeling/ModelDlg_PCA.h"
#include "modeling/ModelDlg_PCAMD.h"
#include "modeling/ModelDlg_PCR.h"
#include "modeling/ModelDlg_PLS.h"
#include "modeling/ModelDlg_PLS2.h"
#include "modeling/ModelDlg_PLS2DA.h"
#include "modeling/ModelDlg_PLSDA.h"
#include "modeling/ModelDlg_SVC.h"
#include "modeling/ModelDlg_SVR.h"
#include "modeling/ModelLaunch.h"
#include "modeling/ModelParameterDlg_PCA.h"
#include "modeling/ModelParameterDlg_PCAMD.h"
#include "modeling/ModelParameterDlg_PCR.h"
#include "modeling/ModelParameterDlg_PLS.h"
#include "modeling/ModelParameterDlg_PLS2.h"
#include "modeling/ModelParameterDlg_PLS2DA.h"
#include "modeling/ModelParameterDlg_PLSDA.h"
#include "modeling/ModelParameterDlg_SVC.h"
#include "modeling/ModelParameterDlg_SVR.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "params/MethodPanelFactories.h"
#include "params/MethodRegistry.h"
#include "params/ModelHCAPropertyDlg.h"
#include "params/ModelKMeansPropertyDlg.h"
#include "params/ModelKNNPropertyDlg.h"
#include "params/ModelMLRPropertyDlg.h"
#include "params/ModelOPLSDAPropertyDlg.h"
#include "params/ModelOPLSPropertyDlg.h"
#include "params/ModelPCAPropertyDlg.h"
#include "params/ModelPCA_MDPropertyDlg.h"
#include "params/ModelPCRPropertyDlg.h"
#include "params/ModelPLS2DAPropertyDlg.h"
#include "params/ModelPLS2PropertyDlg.h"
#include "params/ModelPLSDAPropertyDlg.h"
#include "params/ModelPLSPropertyDlg.h"
#include "params/ModelSVCPropertyDlg.h"
#include "params/ModelSVRPropertyDlg.h"

#include <type_traits>

using namespace KVB::Interfaces;
using namespace MethodPanelFactories;
using Entry = MethodRegistry::Entry;
using Check = ParameterRangeCheck;

namespace {

// The part both kinds of entry share. It has to come first, because rules() later looks up the
// model kind by the type stored here. The text stays the untranslated source string:
// QT_TRANSLATE_NOOP at the call only marks it for translation.
template <class Dialog>
Entry setUp(int type, const char* text)
{
    Entry e;
    e.family = MethodRegistry::Model;
    e.type = type;
    e.text = text;
    // The dialog's class is fixed at compile time and nothing is captured, so the entry can be
    // launched later on whatever host is passed in, with a new dialog on each launch.
    e.launch = [](MethodActionHost& host) { ModelLaunch::runSetUp<Dialog>(host); };
    return e;
}

// A latent-variable model: its components are at most the samples left
// out of the largest cross-validation segment, less one.
template <class Command, class Panel>
void latent(Entry& e, const char* defaultsKey)
{
    e.batchPanel = latentGroup<Panel>();
    e.defaultsKey = QLatin1String(defaultsKey);
    e.defaultsPanel = latentDefaults<Panel>();
    // Runs when a batch is checked, not at registration, since the limit depends on the sample
    // count and on the cross-validation settings the command holds at that moment.
    e.checkRanges = [](Check& c, NodeCommand* command) {
        // A command that is not a model has no components to limit and passes.
        auto* model = qobject_cast<NodeCommandModel*>(command);
        if (!model)
            return true;
        const int n = c.samples();
        const ModelParms& mp = model->parms();
        // With 20 samples and a largest segment of 5, the smallest cross-validation fit has 15
        // samples, so at most 14 components are allowed.
        const int most = n - Check::largestSegment(mp.cvType, mp.fold, mp.start, mp.cvIndex, n) - 1;
        // The stored default is looked up under the command class's own key, which is why Command
        // is a template parameter. finish() is reached only if intParm accepted the value.
        return c.intParm("maxPC", CommonOPAboutBatch::tr("Parameter Maximum Number of PCs("), 1, most, most,
                         Check::storedModelMaxPC(Command::defaultKey()))
               && c.finish();
    };
}

// A model whose panel is a group box on the command (or, in the
// default-parameter editor, on the catalogue's copy of the record stored
// under recordKey).
template <class Panel>
void whole(Entry& e, const char* defaultsKey, const char* recordKey)
{
    // The two keys are separate parameters because they can differ: MLR registers its defaults
    // under one name and reads its record under another.
    e.batchPanel = wholePanel<Panel>();
    e.defaultsKey = QLatin1String(defaultsKey);
    e.defaultsPanel = modelNodeDefaults<Panel>(QLatin1String(recordKey));
}

// The y it needs; takes the batch's cross-validation when its model kind
// cross-validates. (Which sets a batch offers for it is its model kind's.)
void rules(Entry& e, MethodRegistry::YKind y)
{
    e.y = y;
    // Looked up through e.type, so setUp must have filled the entry before. A type without a model
    // kind gives null and counts as not cross-validated.
    const ModelKind* kind = ModelKinds::ofCommand(e.type);
    e.crossValidated = kind && kind->takes(ModelKind::CrossValidated);
}

// The parameter dialog of the workflow's pretreatment step, for the models a
// project is made of (none: void).
template <class ParameterDialog>
void parameterDialog(Entry& e)
{
    // The void case has to be dropped at compile time, as creating a void object would not
    // compile. The entry's parameterDialog then keeps its initial value.
    if constexpr (!std::is_void_v<ParameterDialog>)
        e.parameterDialog = [](NodeBase* command, NodeMatrix* data) -> QDialog* {
            // The dialog is created without a parent, so no Qt parent will delete it; that is left
            // to the code that asks for it.
            return new ParameterDialog(command, data, nullptr);
        };
}

} // namespace

// One model's entry: its set-up dialog and launcher text, its panels, its
// parameter dialog, its batch rules and, for size-bound parameters, its range
// check. What the program does with the fitted model is its ModelKind.
template <class Dialog, class Command, class Panel, class ParameterDialog = void>
void addLatent(int type, const char* text, const char* defaultsKey, MethodRegistry::YKind y)
{
    // Four steps on one local entry, then a move into the registry. The entry must be complete by
    // then, since e is not to be used after the move.
    Entry e = setUp<Dialog>(type, text);
    latent<Command, Panel>(e, defaultsKey);
    parameterDialog<ParameterDialog>(e);
    rules(e, y);
    MethodRegistry::instance().add(std::move(e));
}

// The counterpart of addLatent for models without a component limit. The range check comes from
// the caller, and the default argument leaves it empty for models that have none.
template <class Dialog, class Panel, class ParameterDialog = void>
void addWhole(int type, const char* text, const char* defaultsKey, const char* recordKey, MethodRegistry::YKind y,
              decltype(Entry::checkRanges) check = {})
{
    Entry e = setUp<Dialog>(type, text);
    whole<Panel>(e, defaultsKey, recordKey);
    parameterDialog<ParameterDialog>(e);
    rules(e, y);
    e.checkRanges = std::move(check);
    MethodRegistry::instance().add(std::move(e));
}

void registerModelMethods()
{
    // A second call would add the same methods to the registry again. The flag is set before the
    // first entry is added, so a call made during registration would return as well.
    static bool done = false;
    if (done)
        return;
    done = true;
    const auto oneY = MethodRegistry::OneY;

    addLatent<ModelDlg_PCA, NodeCommandModelPCA, ModelPCAPropertyDlg, ModelParameterDlg_PCA>(
        NodeType::CommandModelPCA, QT_TRANSLATE_NOOP("MethodActionLists", "PCA"),
        "ModelPCA", MethodRegistry::NoY);

    // Unlike plain PCA above, this one needs a y.
    addLatent<ModelDlg_PCAMD, NodeCommandModelPCAMD, ModelPCA_MDPropertyDlg, ModelParameterDlg_PCAMD>(
        NodeType::CommandModelPCAMD, QT_TRANSLATE_NOOP("MethodActionLists", "PCA-MD"),
        "ModelPCAMD", oneY);

    addLatent<ModelDlg_PCR, NodeCommandModelPCR, ModelPCRPropertyDlg, ModelParameterDlg_PCR>(
        NodeType::CommandModelPCR, QT_TRANSLATE_NOOP("MethodActionLists", "PCR"),
        "ModelPCR", oneY);

    addLatent<ModelDlg_PLS, NodeCommandModelPLS, ModelPLSPropertyDlg, ModelParameterDlg_PLS>(
        NodeType::CommandModelPLS, QT_TRANSLATE_NOOP("MethodActionLists", "PLS"),
        "ModelPLS", oneY);

    addLatent<ModelDlg_PLSDA, NodeCommandModelPLSDA, ModelPLSDAPropertyDlg, ModelParameterDlg_PLSDA>(
        NodeType::CommandModelPLSDA, QT_TRANSLATE_NOOP("MethodActionLists", "PLS-DA"),
        "ModelPLSDA", oneY);

    addLatent<ModelDlg_PLS2DA, NodeCommandModelPLS2DA, ModelPLS2DAPropertyDlg, ModelParameterDlg_PLS2DA>(
        NodeType::CommandModelPLS2DA, QT_TRANSLATE_NOOP("MethodActionLists", "PLS2-DA"),
        "ModelPLS2DA", oneY);

    // No parameter dialog is named here or for O-PLS-DA, so the void default applies and the
    // workflow step gets none.
    addLatent<ModelDlg_OPLS, NodeCommandModelOPLS, ModelOPLSPropertyDlg>(
        NodeType::CommandModelOPLS, QT_TRANSLATE_NOOP("MethodActionLists", "O-PLS"),
        "ModelOPLS", oneY);

    addLatent<ModelDlg_OPLSDA, NodeCommandModelOPLSDA, ModelOPLSDAPropertyDlg>(
        NodeType::CommandModelOPLSDA, QT_TRANSLATE_NOOP("MethodActionLists", "O-PLS-DA"),
        "ModelOPLSDA", oneY);

    // The one latent-variable model that asks for several y; PLS2-DA above takes one.
    addLatent<ModelDlg_PLS2, NodeCommandModelPLS2, ModelPLS2PropertyDlg, ModelParameterDlg_PLS2>(
        NodeType::CommandModelPLS2, QT_TRANSLATE_NOOP("MethodActionLists", "PLS2"),
        "ModelPLS2", MethodRegistry::SeveralY);

    // No range check is passed. ModelModifyDialog compares MLR's samples with its variables itself
    // before a run.
    addWhole<ModelDlg_MLR, ModelMLRPropertyDlg>(
        NodeType::CommandModelMLR, QT_TRANSLATE_NOOP("MethodActionLists", "MLR"),
        "NodeCommandModelMLR", "CommandModel_MLR",
        MethodRegistry::MlrY);

    addWhole<ModelDlg_KNN, ModelKNNPropertyDlg>(
        NodeType::CommandModelKNN, QT_TRANSLATE_NOOP("MethodActionLists", "KNN"),
        "NodeCommandModelKNN", "NodeCommandModelKNN",
        oneY, [](Check& c, NodeCommand*) {
            // K may run from 1 to the number of samples: with 30 samples, 30 is accepted and 31 is
            // not.
            const int n = c.samples();
            return c.intParm("K", CommonOPAboutBatch::tr("Parameter Maximum Number K-class("), 1, n, n,
                             Check::storedDefault(QStringLiteral("NodeCommandModelKNN"), "K"))
                   && c.finish();
        });

    addWhole<ModelDlg_SVC, ModelSVCPropertyDlg, ModelParameterDlg_SVC>(
        NodeType::CommandModelSVC, QT_TRANSLATE_NOOP("MethodActionLists", "SVC"),
        "NodeCommandModelSVC", "NodeCommandModelSVC",
        oneY);

    addWhole<ModelDlg_SVR, ModelSVRPropertyDlg, ModelParameterDlg_SVR>(
        NodeType::CommandModelSVR, QT_TRANSLATE_NOOP("MethodActionLists", "SVR"),
        "NodeCommandModelSVR", "NodeCommandModelSVR",
        oneY);

    // Clusterings: neither takes the batch's cross-validation (their model
    // kinds do not cross-validate).
    addWhole<ModelDlg_KMeans, ModelKMeansPropertyDlg>(
        NodeType::CommandModelKMeans, QT_TRANSLATE_NOOP("MethodActionLists", "K-means"),
        "NodeCommandModelKMeans", "NodeCommandModelKMeans",
        MethodRegistry::NoY, [](Check& c, NodeCommand*) {
            // The lower limit is 2, as one class would divide nothing; the upper limit is one
            // class per sample.
            const int n = c.samples();
            return c.intParm("Classes", CommonOPAboutBatch::tr("Parameter K-class of Model("), 2, n, n,
                             Check::storedDefault(QStringLiteral("NodeCommandModelKMeans"), "Classes"))
                   && c.finish();
        });

    addWhole<ModelDlg_HCA, ModelHCAPropertyDlg>(
        NodeType::CommandModelHCA, QT_TRANSLATE_NOOP("MethodActionLists", "HCA"),
        "NodeCommandModelHCA", "NodeCommandModelHCA",
        MethodRegistry::NoY);
}
