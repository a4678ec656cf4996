#include "workflow/tabs/ResultTabFactory.h"

#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelPCR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelPLS2.h"
#include "nodes/models/NodeModelSVM.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "workflow/tabs/ModelingTabWidget_OPLS.h"
#include "workflow/tabs/ModelingTabWidget_OPLSDA.h"
#include "workflow/tabs/ModelingTabWidget_PCAMD.h"
#include "workflow/tabs/ModelingTabWidget_PCR.h"
#include "workflow/tabs/ModelingTabWidget_PLS.h"
#include "workflow/tabs/ModelingTabWidget_PLS2.h"
#include "workflow/tabs/ModelingTabWidget_PLS2DA.h"
#include "workflow/tabs/ModelingTabWidget_PLSDA.h"
#include "workflow/tabs/ModelingTabWidget_SVC.h"
#include "workflow/tabs/ModelingTabWidget_SVR.h"
#include "workflow/tabs/PredictionTabWidget_OPLS.h"
#include "workflow/tabs/PredictionTabWidget_OPLSDA.h"
#include "workflow/tabs/PredictionTabWidget_PCAMD.h"
#include "workflow/tabs/PredictionTabWidget_PCR.h"
#include "workflow/tabs/PredictionTabWidget_PLS.h"
#include "workflow/tabs/PredictionTabWidget_PLS2.h"
#include "workflow/tabs/PredictionTabWidget_PLS2DA.h"
#include "workflow/tabs/PredictionTabWidget_PLSDA.h"
#include "workflow/tabs/PredictionTabWidget_SVC.h"
#include "workflow/tabs/PredictionTabWidget_SVR.h"
#include "workflow/tabs/ValidationTabWidget_OPLS.h"
#include "workflow/tabs/ValidationTabWidget_OPLSDA.h"
#include "workflow/tabs/ValidationTabWidget_PCAMD.h"
#include "workflow/tabs/ValidationTabWidget_PCR.h"
#include "workflow/tabs/ValidationTabWidget_PLS.h"
#include "workflow/tabs/ValidationTabWidget_PLS2.h"
#include "workflow/tabs/ValidationTabWidget_PLS2DA.h"
#include "workflow/tabs/ValidationTabWidget_PLSDA.h"
#include "workflow/tabs/ValidationTabWidget_SVC.h"
#include "workflow/tabs/ValidationTabWidget_SVR.h"

using namespace KVB::Interfaces;

namespace {

// The node is taken only as the class its tabs show.
template <class Tabs, class Node>
void add(ResultTabFactory& factory, ResultTabFactory::Kind kind, int type)
{
    factory.add(kind, type, [](Qtitan::RibbonPage* page, NodeBase* node) -> ResultTabWidgetBase* {
        auto* typed = qobject_cast<Node*>(node);
        return typed ? new Tabs(page, typed, nullptr) : nullptr;
    });
}

} // namespace

void registerResultTabs(ResultTabFactory& factory)
{
    add<ModelingTabWidget_PLS, NodeModelPLS>(factory, ResultTabFactory::Modeling, 0x20a000);
    add<ModelingTabWidget_PLS2, NodeModelPLS2>(factory, ResultTabFactory::Modeling, 0x216000);
    add<ModelingTabWidget_PCR, NodeModelPCR>(factory, ResultTabFactory::Modeling, 0x202000);
    add<ModelingTabWidget_OPLS, NodeModelOPLS>(factory, ResultTabFactory::Modeling, 0x20b000);
    add<ModelingTabWidget_PLSDA, NodeModelPLSDA>(factory, ResultTabFactory::Modeling, 0x20e000);
    add<ModelingTabWidget_PLS2DA, NodeModelPLS2DA>(factory, ResultTabFactory::Modeling, 0x217000);
    add<ModelingTabWidget_OPLSDA, NodeModelOPLSDA>(factory, ResultTabFactory::Modeling, 0x20f000);
    add<ModelingTabWidget_PCAMD, NodeModelPCAMD>(factory, ResultTabFactory::Modeling, 0x211000);
    add<ModelingTabWidget_SVC, NodeModelSVC>(factory, ResultTabFactory::Modeling, 0x213000);
    add<ModelingTabWidget_SVR, NodeModelSVR>(factory, ResultTabFactory::Modeling, 0x214000);
    add<ValidationTabWidget_PCAMD, NodeModelPCAMDValidation>(factory, ResultTabFactory::Validation, 0x211000);
    add<ValidationTabWidget_PCR, NodeModelPCRValidation>(factory, ResultTabFactory::Validation, 0x304000);
    add<ValidationTabWidget_PLS, NodeModelPLSValidation>(factory, ResultTabFactory::Validation, 0x306000);
    add<ValidationTabWidget_OPLS, NodeModelOPLSValidation>(factory, ResultTabFactory::Validation, 0x308000);
    add<ValidationTabWidget_OPLSDA, NodeModelOPLSDAValidation>(factory, ResultTabFactory::Validation, 0x30a000);
    add<ValidationTabWidget_PLSDA, NodeModelPLSDAValidation>(factory, ResultTabFactory::Validation, 0x30c000);
    add<ValidationTabWidget_SVC, NodeModelSVCValidation>(factory, ResultTabFactory::Validation, 0x30e000);
    add<ValidationTabWidget_SVR, NodeModelSVRValidation>(factory, ResultTabFactory::Validation, 0x310000);
    add<ValidationTabWidget_PLS2, NodeModelPLS2Validation>(factory, ResultTabFactory::Validation, 0x314000);
    add<ValidationTabWidget_PLS2DA, NodeModelPLS2DAValidation>(factory, ResultTabFactory::Validation, 0x316000);
    add<PredictionTabWidget_PCAMD, NodeModelPCAMDPrediction>(factory, ResultTabFactory::Prediction, 0x211000);
    add<PredictionTabWidget_PCR, NodeModelPCRPrediction>(factory, ResultTabFactory::Prediction, 0x303000);
    add<PredictionTabWidget_PLS, NodeModelPLSPrediction>(factory, ResultTabFactory::Prediction, 0x305000);
    add<PredictionTabWidget_OPLS, NodeModelOPLSPrediction>(factory, ResultTabFactory::Prediction, 0x307000);
    add<PredictionTabWidget_OPLSDA, NodeModelOPLSDAPrediction>(factory, ResultTabFactory::Prediction, 0x309000);
    add<PredictionTabWidget_PLSDA, NodeModelPLSDAPrediction>(factory, ResultTabFactory::Prediction, 0x30b000);
    add<PredictionTabWidget_SVC, NodeModelSVCPrediction>(factory, ResultTabFactory::Prediction, 0x30d000);
    add<PredictionTabWidget_SVR, NodeModelSVRPrediction>(factory, ResultTabFactory::Prediction, 0x30f000);
    add<PredictionTabWidget_PLS2, NodeModelPLS2Prediction>(factory, ResultTabFactory::Prediction, 0x313000);
    add<PredictionTabWidget_PLS2DA, NodeModelPLS2DAPrediction>(factory, ResultTabFactory::Prediction, 0x315000);
}
