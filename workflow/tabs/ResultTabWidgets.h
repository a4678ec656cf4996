/*
 * Ties tab widgets to node classes at compile time. Three alias templates each fix the base class
 * handed to KindTabWidget and leave the node class open; the names below them then fill in one
 * node class each. No new class comes into being here, so the kinds of one step share the code of
 * KindTabWidget and of their base, and differ by their node type. Since the names are aliases,
 * they cannot be forward declared with "class"; code that uses one has to include this header.
 */
#pragma once
// The result tab classes of every model kind, by their names: the modeling
// step's (ModelingTabWidget_*), the validation's (ValidationTabWidget_*)
// and the prediction of new samples' (PredictionTabWidget_*). Each shows
// the row of its node class in RegisterResultTabs.cpp.

#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelPCR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelPLS2.h"
#include "nodes/models/NodeModelSVM.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "workflow/tabs/KindTabWidget.h"
#include "workflow/tabs/ModelingBaseTabWidget.h"
#include "workflow/tabs/PredictionBaseTabWidget.h"
#include "workflow/tabs/ValidationBaseTabWidget.h"

// Takes the node class of the model itself, not of its validation or prediction:
// ModelingTabWidget_PLS is KindTabWidget<ModelingBaseTabWidget, NodeModelPLS>.
template <class Node>
using ModelingTabWidget = KindTabWidget<ModelingBaseTabWidget, Node>;
// Takes the node class ending in Validation: ValidationTabWidget_SVR is
// KindTabWidget<ValidationBaseTabWidget, NodeModelSVRValidation>. The constructor of
// ValidationBaseTabWidget builds the spectra tabs, and a base is constructed first, so they stand
// before the tabs of the kind.
template <class Node>
using ValidationTabWidget = KindTabWidget<ValidationBaseTabWidget, Node>;
// Takes the node class ending in Prediction: PredictionTabWidget_PCR is
// KindTabWidget<PredictionBaseTabWidget, NodeModelPCRPrediction>. The alias and the written-out
// form are the same type, so both share one instantiation.
template <class Node>
using PredictionTabWidget = KindTabWidget<PredictionBaseTabWidget, Node>;

using ModelingTabWidget_PLS = ModelingTabWidget<KVB::Interfaces::NodeModelPLS>;
using ModelingTabWidget_PLS2 = ModelingTabWidget<KVB::Interfaces::NodeModelPLS2>;
using ModelingTabWidget_PCR = ModelingTabWidget<KVB::Interfaces::NodeModelPCR>;
using ModelingTabWidget_OPLS = ModelingTabWidget<KVB::Interfaces::NodeModelOPLS>;
using ModelingTabWidget_PLSDA = ModelingTabWidget<KVB::Interfaces::NodeModelPLSDA>;
using ModelingTabWidget_PLS2DA = ModelingTabWidget<KVB::Interfaces::NodeModelPLS2DA>;
using ModelingTabWidget_OPLSDA = ModelingTabWidget<KVB::Interfaces::NodeModelOPLSDA>;
using ModelingTabWidget_PCAMD = ModelingTabWidget<KVB::Interfaces::NodeModelPCAMD>;
using ModelingTabWidget_SVC = ModelingTabWidget<KVB::Interfaces::NodeModelSVC>;
using ModelingTabWidget_SVR = ModelingTabWidget<KVB::Interfaces::NodeModelSVR>;

using ValidationTabWidget_PCAMD = ValidationTabWidget<KVB::Interfaces::NodeModelPCAMDValidation>;
using ValidationTabWidget_PCR = ValidationTabWidget<KVB::Interfaces::NodeModelPCRValidation>;
using ValidationTabWidget_PLS = ValidationTabWidget<KVB::Interfaces::NodeModelPLSValidation>;
using ValidationTabWidget_OPLS = ValidationTabWidget<KVB::Interfaces::NodeModelOPLSValidation>;
using ValidationTabWidget_OPLSDA = ValidationTabWidget<KVB::Interfaces::NodeModelOPLSDAValidation>;
using ValidationTabWidget_PLSDA = ValidationTabWidget<KVB::Interfaces::NodeModelPLSDAValidation>;
using ValidationTabWidget_SVC = ValidationTabWidget<KVB::Interfaces::NodeModelSVCValidation>;
using ValidationTabWidget_SVR = ValidationTabWidget<KVB::Interfaces::NodeModelSVRValidation>;
using ValidationTabWidget_PLS2 = ValidationTabWidget<KVB::Interfaces::NodeModelPLS2Validation>;
using ValidationTabWidget_PLS2DA = ValidationTabWidget<KVB::Interfaces::NodeModelPLS2DAValidation>;

using PredictionTabWidget_PCAMD = PredictionTabWidget<KVB::Interfaces::NodeModelPCAMDPrediction>;
using PredictionTabWidget_PCR = PredictionTabWidget<KVB::Interfaces::NodeModelPCRPrediction>;
using PredictionTabWidget_PLS = PredictionTabWidget<KVB::Interfaces::NodeModelPLSPrediction>;
using PredictionTabWidget_OPLS = PredictionTabWidget<KVB::Interfaces::NodeModelOPLSPrediction>;
using PredictionTabWidget_OPLSDA = PredictionTabWidget<KVB::Interfaces::NodeModelOPLSDAPrediction>;
using PredictionTabWidget_PLSDA = PredictionTabWidget<KVB::Interfaces::NodeModelPLSDAPrediction>;
using PredictionTabWidget_SVC = PredictionTabWidget<KVB::Interfaces::NodeModelSVCPrediction>;
using PredictionTabWidget_SVR = PredictionTabWidget<KVB::Interfaces::NodeModelSVRPrediction>;
using PredictionTabWidget_PLS2 = PredictionTabWidget<KVB::Interfaces::NodeModelPLS2Prediction>;
using PredictionTabWidget_PLS2DA = PredictionTabWidget<KVB::Interfaces::NodeModelPLS2DAPrediction>;
