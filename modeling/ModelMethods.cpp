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

using namespace KVB::Interfaces;
using namespace MethodPanelFactories;
using Entry = MethodRegistry::Entry;
using Check = ParameterRangeCheck;

namespace {

template <class Dialog>
Entry setUp(int type, const char* text)
{
    Entry e;
    e.family = MethodRegistry::Model;
    e.type = type;
    e.text = text;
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
    e.checkRanges = [](Check& c, NodeCommand* command) {
        auto* model = qobject_cast<NodeCommandModel*>(command);
        if (!model)
            return true;
        const int n = c.samples();
        const ModelParms& mp = model->parms();
        const int most = n - Check::largestSegment(mp.cvType, mp.fold, mp.start, mp.cvIndex, n) - 1;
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
    e.batchPanel = wholePanel<Panel>();
    e.defaultsKey = QLatin1String(defaultsKey);
    e.defaultsPanel = modelNodeDefaults<Panel>(QLatin1String(recordKey));
}

// Validated with y (or not), used for new samples, takes the batch's
// cross-validation (or not).
void rules(Entry& e, MethodRegistry::YKind y, MethodRegistry::ModelUse use, bool crossValidated)
{
    e.y = y;
    e.use = use;
    e.crossValidated = crossValidated;
}

} // namespace

void registerModelMethods()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    MethodRegistry& r = MethodRegistry::instance();
    const auto both = MethodRegistry::ValidatesAndPredicts;
    const auto oneY = MethodRegistry::OneY;

    Entry pca = setUp<ModelDlg_PCA>(NodeType::CommandModelPCA, QT_TRANSLATE_NOOP("MethodActionLists", "PCA"));
    latent<NodeCommandModelPCA, ModelPCAPropertyDlg>(pca, "ModelPCA");
    rules(pca, MethodRegistry::NoY, both, true);
    r.add(std::move(pca));

    Entry pcaMd = setUp<ModelDlg_PCAMD>(NodeType::CommandModelPCAMD, QT_TRANSLATE_NOOP("MethodActionLists", "PCA-MD"));
    latent<NodeCommandModelPCAMD, ModelPCA_MDPropertyDlg>(pcaMd, "ModelPCAMD");
    rules(pcaMd, oneY, both, true);
    r.add(std::move(pcaMd));

    Entry pcr = setUp<ModelDlg_PCR>(NodeType::CommandModelPCR, QT_TRANSLATE_NOOP("MethodActionLists", "PCR"));
    latent<NodeCommandModelPCR, ModelPCRPropertyDlg>(pcr, "ModelPCR");
    rules(pcr, oneY, both, true);
    r.add(std::move(pcr));

    Entry pls = setUp<ModelDlg_PLS>(NodeType::CommandModelPLS, QT_TRANSLATE_NOOP("MethodActionLists", "PLS"));
    latent<NodeCommandModelPLS, ModelPLSPropertyDlg>(pls, "ModelPLS");
    rules(pls, oneY, both, true);
    r.add(std::move(pls));

    Entry plsDa = setUp<ModelDlg_PLSDA>(NodeType::CommandModelPLSDA, QT_TRANSLATE_NOOP("MethodActionLists", "PLS-DA"));
    latent<NodeCommandModelPLSDA, ModelPLSDAPropertyDlg>(plsDa, "ModelPLSDA");
    rules(plsDa, oneY, both, true);
    r.add(std::move(plsDa));

    Entry pls2Da = setUp<ModelDlg_PLS2DA>(NodeType::CommandModelPLS2DA, QT_TRANSLATE_NOOP("MethodActionLists", "PLS2-DA"));
    latent<NodeCommandModelPLS2DA, ModelPLS2DAPropertyDlg>(pls2Da, "ModelPLS2DA");
    rules(pls2Da, oneY, both, true);
    r.add(std::move(pls2Da));

    Entry opls = setUp<ModelDlg_OPLS>(NodeType::CommandModelOPLS, QT_TRANSLATE_NOOP("MethodActionLists", "O-PLS"));
    latent<NodeCommandModelOPLS, ModelOPLSPropertyDlg>(opls, "ModelOPLS");
    rules(opls, oneY, both, true);
    r.add(std::move(opls));

    // An O-PLS-DA model of a batch is neither validated nor used for new samples.
    Entry oplsDa = setUp<ModelDlg_OPLSDA>(NodeType::CommandModelOPLSDA, QT_TRANSLATE_NOOP("MethodActionLists", "O-PLS-DA"));
    latent<NodeCommandModelOPLSDA, ModelOPLSDAPropertyDlg>(oplsDa, "ModelOPLSDA");
    rules(oplsDa, oneY, MethodRegistry::NoModelUse, true);
    r.add(std::move(oplsDa));

    Entry pls2 = setUp<ModelDlg_PLS2>(NodeType::CommandModelPLS2, QT_TRANSLATE_NOOP("MethodActionLists", "PLS2"));
    latent<NodeCommandModelPLS2, ModelPLS2PropertyDlg>(pls2, "ModelPLS2");
    rules(pls2, MethodRegistry::SeveralY, both, true);
    r.add(std::move(pls2));

    Entry mlr = setUp<ModelDlg_MLR>(NodeType::CommandModelMLR, QT_TRANSLATE_NOOP("MethodActionLists", "MLR"));
    whole<ModelMLRPropertyDlg>(mlr, "NodeCommandModelMLR", "CommandModel_MLR");
    rules(mlr, MethodRegistry::MlrY, both, true);
    r.add(std::move(mlr));

    Entry knn = setUp<ModelDlg_KNN>(NodeType::CommandModelKNN, QT_TRANSLATE_NOOP("MethodActionLists", "KNN"));
    whole<ModelKNNPropertyDlg>(knn, "NodeCommandModelKNN", "NodeCommandModelKNN");
    rules(knn, oneY, both, true);
    knn.checkRanges = [](Check& c, NodeCommand*) {
        const int n = c.samples();
        return c.intParm("K", CommonOPAboutBatch::tr("Parameter Maximum Number K-class("), 1, n, n,
                         Check::storedDefault(QStringLiteral("NodeCommandModelKNN"), "K"))
               && c.finish();
    };
    r.add(std::move(knn));

    Entry svc = setUp<ModelDlg_SVC>(NodeType::CommandModelSVC, QT_TRANSLATE_NOOP("MethodActionLists", "SVC"));
    whole<ModelSVCPropertyDlg>(svc, "NodeCommandModelSVC", "NodeCommandModelSVC");
    rules(svc, oneY, both, true);
    r.add(std::move(svc));

    Entry svr = setUp<ModelDlg_SVR>(NodeType::CommandModelSVR, QT_TRANSLATE_NOOP("MethodActionLists", "SVR"));
    whole<ModelSVRPropertyDlg>(svr, "NodeCommandModelSVR", "NodeCommandModelSVR");
    rules(svr, oneY, both, true);
    r.add(std::move(svr));

    // Clusterings: K-means models classify new samples; neither takes the
    // batch's cross-validation.
    Entry kMeans = setUp<ModelDlg_KMeans>(NodeType::CommandModelKMeans, QT_TRANSLATE_NOOP("MethodActionLists", "K-means"));
    whole<ModelKMeansPropertyDlg>(kMeans, "NodeCommandModelKMeans", "NodeCommandModelKMeans");
    rules(kMeans, MethodRegistry::NoY, MethodRegistry::Predicts, false);
    kMeans.checkRanges = [](Check& c, NodeCommand*) {
        const int n = c.samples();
        return c.intParm("Classes", CommonOPAboutBatch::tr("Parameter K-class of Model("), 2, n, n,
                         Check::storedDefault(QStringLiteral("NodeCommandModelKMeans"), "Classes"))
               && c.finish();
    };
    r.add(std::move(kMeans));

    Entry hca = setUp<ModelDlg_HCA>(NodeType::CommandModelHCA, QT_TRANSLATE_NOOP("MethodActionLists", "HCA"));
    whole<ModelHCAPropertyDlg>(hca, "NodeCommandModelHCA", "NodeCommandModelHCA");
    rules(hca, MethodRegistry::NoY, MethodRegistry::NoModelUse, false);
    r.add(std::move(hca));
}
