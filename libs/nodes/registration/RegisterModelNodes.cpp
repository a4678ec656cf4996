/*
 * Fills the tables through which the rest of the program finds its modelling nodes.
 * registerModelNodes gives NodeFactrory a creator for each command, model, result plot and
 * new-sample type code, and gives NodeDefultValue the names under which default commands are kept.
 * registerModelKinds then describes each kind of model as one ModelKind, tying its model and
 * command codes to its plots, uses, variable selections and the way it is applied to new samples.
 * The two halves meet only through type codes, so a code listed in a kind should also have a
 * creator. Registering creates no nodes; it hands over codes, names and functions.
 */
#include "nodes/registration/NodeRegistration.h"

#include <type_traits>

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/CommandModel_PCA.h"
#include "nodes/models/CommandModel_PCR.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeModelPCA.h"
#include "nodes/models/NodeModelMLR.h"
#include "nodes/models/NodeModelPCR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelPLS2.h"
#include "nodes/models/CommandModel_PCAMD.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/results/NodeMLRBetaCoefficients.h"
#include "nodes/models/results/NodeOPLSResultPlots.h"
#include "nodes/models/results/NodePLSDAResultPlots.h"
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
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/CommandModel_OPLS.h"
#include "nodes/models/CommandModel_OPLSDA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeCommandModelSIMCA.h"
#include "nodes/models/NodeModelSIMCA.h"
#include "nodes/models/NodeModelSVM.h"
#include "nodes/models/results/NodeSVCPredictedReference.h"
#include "nodes/models/results/NodeSVRPredictedReference.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/predict/NewSampleBuilder.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

namespace KVB {
namespace Interfaces {

namespace {

// Node must be default constructible and convert to NodeBase*. The caller receives a fresh heap
// object that nothing here keeps hold of.
template <class Node>
NodeBase* makeNewSampleNode()
{
    return new Node();
}

// A kind's validation node (void: it has none) and prediction node.
template <class Validation, class Prediction>
void registerNewSampleNodes()
{
    // The test has to be if constexpr: with Validation as void, Validation::Type would not
    // compile, and only a discarded branch of a template escapes being instantiated.
    if constexpr (!std::is_void_v<Validation>)
        NodeFactrory::registerType(Validation::Type, &makeNewSampleNode<Validation>);
    // Every kind passed here has a prediction node, so this registration is unconditional. The
    // code comes from the class itself, which keeps the key and the created class in step.
    NodeFactrory::registerType(Prediction::Type, &makeNewSampleNode<Prediction>);
}

} // namespace

// Each lambda casts its result to NodeBase*, which makes that the lambda's return type too;
// without the cast it would be deduced as a pointer to the concrete class. Creating a class also
// needs its full definition, so a new line here usually needs a new include above. The statements
// do not depend on one another's results, but a code and the class beside it are paired by hand
// wherever the key is a NodeType constant.
void registerModelNodes()
{
    NodeFactrory::registerType(NodeType::ModelSIMCA, [] { return static_cast<NodeBase*>(new NodeModelSIMCA()); });
    NodeFactrory::registerType(NodeType::CommandModelSIMCA, [] { return static_cast<NodeBase*>(new NodeCommandModelSIMCA()); });
    // The MCR, KMedians, ANN, LPLS and LDA commands can be created from their codes, but
    // registerModelKinds adds no kind for them, so they are reachable through the factory and not
    // through ModelKinds.
    NodeFactrory::registerType(NodeType::CommandModelMCR, [] { return static_cast<NodeBase*>(new NodeCommandModelMCR()); });
    NodeFactrory::registerType(NodeType::CommandModelKMedians, [] { return static_cast<NodeBase*>(new NodeCommandModelKMedians()); });
    NodeFactrory::registerType(NodeType::CommandModelANN, [] { return static_cast<NodeBase*>(new NodeCommandModelANN()); });
    NodeFactrory::registerType(NodeType::CommandModelLPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelLPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelLDA, [] { return static_cast<NodeBase*>(new NodeCommandModelLDA()); });
    // SVC and SVR models have a class and a code each, although their kinds below both read the
    // model as NodeModelSVM when it is applied to new samples.
    NodeFactrory::registerType(NodeType::ModelSVC, [] { return static_cast<NodeBase*>(new NodeModelSVC()); });
    NodeFactrory::registerType(NodeType::ModelSVR, [] { return static_cast<NodeBase*>(new NodeModelSVR()); });
    // Here the key is the Type of the created class, not a NodeType constant, so the pair cannot
    // drift apart. The same Type is the single result plot listed by the SVC kind below; SVR
    // follows the same pattern.
    NodeFactrory::registerType(NodeSVCPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodeSVCPredictedReference()); });
    NodeFactrory::registerType(NodeSVRPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodeSVRPredictedReference()); });
    NodeFactrory::registerType(NodeType::ModelOPLS, [] { return static_cast<NodeBase*>(new NodeModelOPLS()); });
    NodeFactrory::registerType(NodeType::ModelOPLSDA, [] { return static_cast<NodeBase*>(new NodeModelOPLSDA()); });
    NodeFactrory::registerType(NodeType::ModelPLSDA, [] { return static_cast<NodeBase*>(new NodeModelPLSDA()); });
    NodeFactrory::registerType(NodeType::ModelPLS2DA, [] { return static_cast<NodeBase*>(new NodeModelPLS2DA()); });
    NodeFactrory::registerType(NodeType::ModelKNN, [] { return static_cast<NodeBase*>(new NodeModelKNN()); });
    NodeFactrory::registerType(NodeType::ModelKMeans, [] { return static_cast<NodeBase*>(new NodeModelKMeans()); });
    NodeFactrory::registerType(NodeType::ModelHCA, [] { return static_cast<NodeBase*>(new NodeModelHCA()); });
    // The HCA tree is keyed by a NodeType constant, and the HCA kind lists that same constant as
    // its one result type.
    NodeFactrory::registerType(NodeType::HCATreePlot, [] { return static_cast<NodeBase*>(new NodeHCATreePlot()); });
    NodeFactrory::registerType(NodeType::CommandModelPCA, [] { return static_cast<NodeBase*>(new NodeCommandModelPCA()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS()); });
    // PCA has two command classes under two codes: NodeCommandModelPCA under CommandModelPCA, and
    // CommandModel_PCA under CommandModelRecordPCA. The kinds refer to the first, the
    // default-value entries to the second. Swapping them would make a lookup by code yield the
    // other class. PLS, PCR, PCAMD, PLSDA, OPLS and OPLSDA are split in the same way.
    NodeFactrory::registerType(NodeType::CommandModelRecordPCA, [] { return static_cast<NodeBase*>(new CommandModel_PCA()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPLS, [] { return static_cast<NodeBase*>(new CommandModel_PLS()); });
    NodeFactrory::registerType(NodeType::ModelPCA, [] { return static_cast<NodeBase*>(new NodeModelPCA()); });
    NodeFactrory::registerType(NodeType::CommandModelPCR, [] { return static_cast<NodeBase*>(new NodeCommandModelPCR()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS2, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS2()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPCR, [] { return static_cast<NodeBase*>(new CommandModel_PCR()); });
    NodeFactrory::registerType(NodeType::ModelPCR, [] { return static_cast<NodeBase*>(new NodeModelPCR()); });
    NodeFactrory::registerType(NodeType::ModelPLS2, [] { return static_cast<NodeBase*>(new NodeModelPLS2()); });
    NodeFactrory::registerType(NodeType::CommandModelMLR, [] { return static_cast<NodeBase*>(new NodeCommandModelMLR()); });
    NodeFactrory::registerType(NodeType::ModelMLR, [] { return static_cast<NodeBase*>(new NodeModelMLR()); });
    NodeFactrory::registerType(NodeType::ModelPLS, [] { return static_cast<NodeBase*>(new NodeModelPLS()); });
    // The general command class has a code of its own beside those of the specific models; no kind
    // below uses it.
    NodeFactrory::registerType(NodeType::CommandModel, [] { return static_cast<NodeBase*>(new NodeCommandModel()); });
    NodeFactrory::registerType(NodeType::CommandModelPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandModelPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandModelPLS2DA, [] { return static_cast<NodeBase*>(new NodeCommandModelPLS2DA()); });
    NodeFactrory::registerType(NodeType::CommandModelOPLS, [] { return static_cast<NodeBase*>(new NodeCommandModelOPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelOPLSDA, [] { return static_cast<NodeBase*>(new NodeCommandModelOPLSDA()); });
    NodeFactrory::registerType(NodeType::CommandModelHCA, [] { return static_cast<NodeBase*>(new NodeCommandModelHCA()); });
    NodeFactrory::registerType(NodeType::CommandModelKMeans, [] { return static_cast<NodeBase*>(new NodeCommandModelKMeans()); });
    NodeFactrory::registerType(NodeType::CommandModelKNN, [] { return static_cast<NodeBase*>(new NodeCommandModelKNN()); });
    NodeFactrory::registerType(NodeType::CommandModelSVC, [] { return static_cast<NodeBase*>(new NodeCommandModelSVC()); });
    NodeFactrory::registerType(NodeType::CommandModelSVR, [] { return static_cast<NodeBase*>(new NodeCommandModelSVR()); });

    // PCAMD needs three codes: the command node, the command record used for its defaults, and the
    // model node. Its plots need no registration of their own, since its kind lists the PCA plot
    // codes.
    NodeFactrory::registerType(NodeType::CommandModelPCAMD, [] { return static_cast<NodeBase*>(new NodeCommandModelPCAMD()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPCAMD, [] { return static_cast<NodeBase*>(new CommandModel_PCAMD()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordPLSDA, [] { return static_cast<NodeBase*>(new CommandModel_PLSDA()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordOPLS, [] { return static_cast<NodeBase*>(new CommandModel_OPLS()); });
    NodeFactrory::registerType(NodeType::CommandModelRecordOPLSDA, [] { return static_cast<NodeBase*>(new CommandModel_OPLSDA()); });
    NodeFactrory::registerType(NodeType::ModelPCAMD, [] { return static_cast<NodeBase*>(new NodeModelPCAMD()); });

    // Result plots of the models.
    NodeFactrory::registerType(NodePCAScores::Type, [] { return static_cast<NodeBase*>(new NodePCAScores()); });
    // The PCA plot codes registered here, together with NodePCAInfluence further down, are the
    // nine in pcaPlots. A new PCA plot needs both a creator here and an entry in that list.
    NodeFactrory::registerType(NodePCALoading::Type, [] { return static_cast<NodeBase*>(new NodePCALoading()); });
    NodeFactrory::registerType(NodePCALeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodePCALeverageHotellingT2()); });
    NodeFactrory::registerType(NodePCAResiduals::Type, [] { return static_cast<NodeBase*>(new NodePCAResiduals()); });
    NodeFactrory::registerType(NodePCAExplained::Type, [] { return static_cast<NodeBase*>(new NodePCAExplained()); });
    NodeFactrory::registerType(NodePCACalValERSamples::Type, [] { return static_cast<NodeBase*>(new NodePCACalValERSamples()); });
    NodeFactrory::registerType(NodePCAInfluence2::Type, [] { return static_cast<NodeBase*>(new NodePCAInfluence2()); });
    NodeFactrory::registerType(NodePCABiPlot::Type, [] { return static_cast<NodeBase*>(new NodePCABiPlot()); });
    // These twelve PCR plots are the ones the PCR kind lists as its result types. That list is
    // written out in the kind itself, as no other kind shares it.
    NodeFactrory::registerType(NodePCRScores::Type, [] { return static_cast<NodeBase*>(new NodePCRScores()); });
    NodeFactrory::registerType(NodePCRPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodePCRPredictedReference()); });
    NodeFactrory::registerType(NodePCRBetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodePCRBetaCoefficients()); });
    NodeFactrory::registerType(NodePCRBiPlot::Type, [] { return static_cast<NodeBase*>(new NodePCRBiPlot()); });
    NodeFactrory::registerType(NodePCRInfluence2::Type, [] { return static_cast<NodeBase*>(new NodePCRInfluence2()); });
    NodeFactrory::registerType(NodePCRLeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodePCRLeverageHotellingT2()); });
    NodeFactrory::registerType(NodePCRLoading::Type, [] { return static_cast<NodeBase*>(new NodePCRLoading()); });
    NodeFactrory::registerType(NodePCRResiduals::Type, [] { return static_cast<NodeBase*>(new NodePCRResiduals()); });
    NodeFactrory::registerType(NodePCRXOrY_ERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePCRXOrY_ERCalVal()); });
    NodeFactrory::registerType(NodePCRXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePCRXYLoadings()); });
    NodeFactrory::registerType(NodePCRExteriorXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePCRExteriorXYLoadings()); });
    NodeFactrory::registerType(NodePCRXYERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePCRXYERCalVal()); });
    // Thirteen PLS plots, the same set as plsPlots below: the counterparts of the twelve PCR plots
    // plus the loading weights. PLS2 models use these codes as well, so removing one affects both
    // kinds.
    NodeFactrory::registerType(NodePLSScores::Type, [] { return static_cast<NodeBase*>(new NodePLSScores()); });
    NodeFactrory::registerType(NodePLSPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodePLSPredictedReference()); });
    NodeFactrory::registerType(NodePLSBetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodePLSBetaCoefficients()); });
    NodeFactrory::registerType(NodePLSBiPlot::Type, [] { return static_cast<NodeBase*>(new NodePLSBiPlot()); });
    NodeFactrory::registerType(NodePLSLeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodePLSLeverageHotellingT2()); });
    NodeFactrory::registerType(NodePLSInfluence2::Type, [] { return static_cast<NodeBase*>(new NodePLSInfluence2()); });
    NodeFactrory::registerType(NodePLSLoading::Type, [] { return static_cast<NodeBase*>(new NodePLSLoading()); });
    NodeFactrory::registerType(NodePLSLoadingWeights::Type, [] { return static_cast<NodeBase*>(new NodePLSLoadingWeights()); });
    NodeFactrory::registerType(NodePLSResiduals::Type, [] { return static_cast<NodeBase*>(new NodePLSResiduals()); });
    NodeFactrory::registerType(NodePLSXOrY_ERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePLSXOrY_ERCalVal()); });
    NodeFactrory::registerType(NodePLSXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePLSXYLoadings()); });
    NodeFactrory::registerType(NodePLSExteriorXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePLSExteriorXYLoadings()); });
    NodeFactrory::registerType(NodePLSXYERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePLSXYERCalVal()); });
    // MLR has just two plots, beta coefficients and predicted against reference; its kind lists no
    // scores or loadings.
    NodeFactrory::registerType(NodeMLRBetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodeMLRBetaCoefficients()); });
    NodeFactrory::registerType(NodeMLRPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodeMLRPredictedReference()); });
    // NodePCAInfluence and NodePCAInfluence2 are separate classes with separate codes, and
    // pcaPlots contains both, so one does not stand in for the other.
    NodeFactrory::registerType(NodePCAInfluence::Type, [] { return static_cast<NodeBase*>(new NodePCAInfluence()); });
    // OPLS and OPLSDA plots alternate from here on, sixteen of each. Every plot has one class per
    // family because the type code belongs to the class: an OPLS code always leads to the OPLS
    // class. A plot added to one family usually needs its twin in the other, and both need an
    // entry in their kind's result list.
    NodeFactrory::registerType(NodeOPLSScores::Type, [] { return static_cast<NodeBase*>(new NodeOPLSScores()); });
    NodeFactrory::registerType(NodeOPLSDAScores::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAScores()); });
    NodeFactrory::registerType(NodeOPLSLoading::Type, [] { return static_cast<NodeBase*>(new NodeOPLSLoading()); });
    NodeFactrory::registerType(NodeOPLSDALoading::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDALoading()); });
    NodeFactrory::registerType(NodeOPLSLoadingWeights::Type, [] { return static_cast<NodeBase*>(new NodeOPLSLoadingWeights()); });
    NodeFactrory::registerType(NodeOPLSDALoadingWeights::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDALoadingWeights()); });
    NodeFactrory::registerType(NodeOPLSLeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodeOPLSLeverageHotellingT2()); });
    NodeFactrory::registerType(NodeOPLSDALeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDALeverageHotellingT2()); });
    NodeFactrory::registerType(NodeOPLSResiduals::Type, [] { return static_cast<NodeBase*>(new NodeOPLSResiduals()); });
    NodeFactrory::registerType(NodeOPLSDAResiduals::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAResiduals()); });
    NodeFactrory::registerType(NodeOPLSXYERCalVal::Type, [] { return static_cast<NodeBase*>(new NodeOPLSXYERCalVal()); });
    NodeFactrory::registerType(NodeOPLSDAXYERCalVal::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAXYERCalVal()); });
    NodeFactrory::registerType(NodeOPLSXOrY_ERCalVal::Type, [] { return static_cast<NodeBase*>(new NodeOPLSXOrY_ERCalVal()); });
    NodeFactrory::registerType(NodeOPLSDAXOrY_ERCalVal::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAXOrY_ERCalVal()); });
    NodeFactrory::registerType(NodeOPLSExteriorXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodeOPLSExteriorXYLoadings()); });
    NodeFactrory::registerType(NodeOPLSDAExteriorXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAExteriorXYLoadings()); });
    NodeFactrory::registerType(NodeOPLSXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodeOPLSXYLoadings()); });
    NodeFactrory::registerType(NodeOPLSDAXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAXYLoadings()); });
    NodeFactrory::registerType(NodeOPLSBetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodeOPLSBetaCoefficients()); });
    NodeFactrory::registerType(NodeOPLSDABetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDABetaCoefficients()); });
    NodeFactrory::registerType(NodeOPLSInfluence2::Type, [] { return static_cast<NodeBase*>(new NodeOPLSInfluence2()); });
    NodeFactrory::registerType(NodeOPLSDAInfluence2::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAInfluence2()); });
    NodeFactrory::registerType(NodeOPLSPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodeOPLSPredictedReference()); });
    NodeFactrory::registerType(NodeOPLSDAPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAPredictedReference()); });
    // The O scores, O loadings and S-plot are the three plots by which the OPLS families exceed
    // the thirteen of PLS.
    NodeFactrory::registerType(NodeOPLSOScore::Type, [] { return static_cast<NodeBase*>(new NodeOPLSOScore()); });
    NodeFactrory::registerType(NodeOPLSDAOScore::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAOScore()); });
    NodeFactrory::registerType(NodeOPLSOLoading::Type, [] { return static_cast<NodeBase*>(new NodeOPLSOLoading()); });
    NodeFactrory::registerType(NodeOPLSDAOLoading::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDAOLoading()); });
    NodeFactrory::registerType(NodeOPLSSplot::Type, [] { return static_cast<NodeBase*>(new NodeOPLSSplot()); });
    NodeFactrory::registerType(NodeOPLSDASplot::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDASplot()); });
    NodeFactrory::registerType(NodeOPLSBiPlot::Type, [] { return static_cast<NodeBase*>(new NodeOPLSBiPlot()); });
    NodeFactrory::registerType(NodeOPLSDABiPlot::Type, [] { return static_cast<NodeBase*>(new NodeOPLSDABiPlot()); });
    // PLSDA has classes of its own for the same thirteen plots as PLS. They make up plsdaPlots,
    // which the PLS2DA kind shares.
    NodeFactrory::registerType(NodePLSDAScores::Type, [] { return static_cast<NodeBase*>(new NodePLSDAScores()); });
    NodeFactrory::registerType(NodePLSDALoading::Type, [] { return static_cast<NodeBase*>(new NodePLSDALoading()); });
    NodeFactrory::registerType(NodePLSDALoadingWeights::Type, [] { return static_cast<NodeBase*>(new NodePLSDALoadingWeights()); });
    NodeFactrory::registerType(NodePLSDALeverageHotellingT2::Type, [] { return static_cast<NodeBase*>(new NodePLSDALeverageHotellingT2()); });
    NodeFactrory::registerType(NodePLSDAResiduals::Type, [] { return static_cast<NodeBase*>(new NodePLSDAResiduals()); });
    NodeFactrory::registerType(NodePLSDAXYERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePLSDAXYERCalVal()); });
    NodeFactrory::registerType(NodePLSDAXOrY_ERCalVal::Type, [] { return static_cast<NodeBase*>(new NodePLSDAXOrY_ERCalVal()); });
    NodeFactrory::registerType(NodePLSDAExteriorXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePLSDAExteriorXYLoadings()); });
    NodeFactrory::registerType(NodePLSDAXYLoadings::Type, [] { return static_cast<NodeBase*>(new NodePLSDAXYLoadings()); });
    NodeFactrory::registerType(NodePLSDABetaCoefficients::Type, [] { return static_cast<NodeBase*>(new NodePLSDABetaCoefficients()); });
    NodeFactrory::registerType(NodePLSDAInfluence2::Type, [] { return static_cast<NodeBase*>(new NodePLSDAInfluence2()); });
    NodeFactrory::registerType(NodePLSDAPredictedReference::Type, [] { return static_cast<NodeBase*>(new NodePLSDAPredictedReference()); });
    NodeFactrory::registerType(NodePLSDABiPlot::Type, [] { return static_cast<NodeBase*>(new NodePLSDABiPlot()); });

    // The validation and prediction nodes of the kinds whose nodes are
    // only their type codes (NodeValidationOf, NodePredictionOf).
    registerNewSampleNodes<NodeModelMLRValidation, NodeModelMLRPrediction>();
    // Registers two creators, one under NodeModelKNNValidation::Type and one under
    // NodeModelKNNPrediction::Type.
    registerNewSampleNodes<NodeModelKNNValidation, NodeModelKNNPrediction>();
    registerNewSampleNodes<NodeModelPCAValidation, NodeModelPCAPrediction>();
    // With void as the first argument only the prediction node is registered, which agrees with
    // the k-means kind below: it has neither the Validated use nor a validation set.
    registerNewSampleNodes<void, NodeModelKMeansPrediction>();

    // Ties the name of a default-value entry to the type code of the node that holds it. Each code
    // used in these entries has a creator registered above, and a new entry needs one as well.
    // Names and codes need not match one to one: two names may share a code, as the PLS and PLS2
    // entries do, while the names still keep the entries apart.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCA"), NodeType::CommandModelRecordPCA);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCR"), NodeType::CommandModelRecordPCR);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PCAMD"), NodeType::CommandModelRecordPCAMD);
    // MLR keeps its defaults as a whole command node.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_MLR"), NodeType::CommandModelMLR);
    // PLS uses the record code, not CommandModelPLS, which belongs to the command node class. MLR,
    // just above, is the case where the entry holds the command node itself.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS"), NodeType::CommandModelRecordPLS);
    // PLS2 has a record of its own, of the PLS record's class.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS2"), NodeType::CommandModelRecordPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLSDA"), NodeType::CommandModelRecordPLSDA);
    // PLS2-DA likewise has a record of the PLS-DA record's class.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_PLS2DA"), NodeType::CommandModelRecordPLSDA);
    // Unlike the PLS pairs, OPLS and OPLSDA do not share a record class: each name has its own
    // code.
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_OPLS"), NodeType::CommandModelRecordOPLS);
    NodeDefultValue::registerEntry(QStringLiteral("CommandModel_OPLSDA"), NodeType::CommandModelRecordOPLSDA);
    // The defaults of these models are command nodes of their own class.
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelHCA"), NodeType::CommandModelHCA);
    // The name here is that of the command class, without the CommandModel_ form used by the
    // record entries, and the code is the same one the k-means kind gives as its commandType.
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelKMeans"), NodeType::CommandModelKMeans);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelKNN"), NodeType::CommandModelKNN);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelSVC"), NodeType::CommandModelSVC);
    NodeDefultValue::registerEntry(QStringLiteral("NodeCommandModelSVR"), NodeType::CommandModelSVR);
}

namespace {

// Gives ModelKind a plain function pointer for building a kind's default command, so code holding
// a kind can make the command without knowing its class.
template <class Command>
NodeBase* defaultCommandOf()
{
    // Called without an object, so createDefaultNode must be a static member of Command that
    // accepts a null argument and returns something convertible to NodeBase*.
    return Command::createDefaultNode(nullptr);
}

// Creates the node that receives the results for new samples: the validation node for true, the
// prediction node for false. It uses new directly and does not go through NodeFactrory, so it
// works from the classes and not from registered codes. Both classes must derive from
// NodeNewSampleResult, and the caller takes over the pointer.
template <class Validation, class Prediction>
NodeNewSampleResult* newSampleNodeOf(bool validation)
{
    // Keeps new Validation from being compiled for void. For k-means, newSampleNodeOf<void,
    // NodeModelKMeansPrediction>(true) returns null and (false) returns a new prediction node, so
    // a caller asking for a validation node has to allow for null. In the other branch the cast
    // gives the conditional a common type, as pointers to two sibling classes have none.
    if constexpr (std::is_void_v<Validation>)
        return validation ? nullptr : new Prediction;
    else
        return validation ? static_cast<NodeNewSampleResult*>(new Validation) : new Prediction;
}

// How models of a kind are applied to new samples: the class the model is
// read as, its validation node (void: none) and prediction node, and the
// computation.
template <class Model, class Validation, class Prediction>
ModelKind::NewSamples newSamplesOf(int (*apply)(NewSampleBuilder&))
{
    // The meta-object lets the model's class be tested at run time without a template. Model
    // should carry Q_OBJECT: without the macro, staticMetaObject would silently name that of its
    // base class and match too widely. The initialisers follow the order of the members of
    // NewSamples, so reordering that struct means changing this line. The last one is null for
    // every kind built through this function.
    return {&Model::staticMetaObject, &newSampleNodeOf<Validation, Prediction>, apply, nullptr};
}

// Builds the part every kind has. Command is a template argument because only its
// createDefaultNode is needed, and it must belong to the same model as commandType; nothing checks
// that the two agree. newSamples, projectPattern and selections are not parameters: the caller
// assigns them afterwards where the kind has them, and otherwise they stay as ModelKind's
// declaration leaves them.
template <class Command>
ModelKind modelKind(int modelType, int commandType, ModelKind::Purpose purpose, unsigned uses,
                    QVector<int> resultTypes)
{
    ModelKind k;
    k.modelType = modelType;
    k.commandType = commandType;
    k.purpose = purpose;
    // A bit mask of ModelKind's use flags joined with |. Zero means the kind offers none of them,
    // as for SIMCA.
    k.uses = uses;
    // The parameter was taken by value, so it can be moved on. Callers passing a shared list such
    // as plsPlots keep their own, and QVector's implicit sharing makes that copy cheap.
    k.resultTypes = std::move(resultTypes);
    k.defaultCommand = &defaultCommandOf<Command>;
    return k;
}

} // namespace

// Adds sixteen kinds. Each block builds the kind, fills in what is special to it and only then
// passes it to ModelKinds::add, so a kind is complete when it is handed over; a new assignment
// belongs before the add. To add a model, register its nodes in registerModelNodes as well, since
// a kind holds codes and does not create the factory entries behind them.
void registerModelKinds()
{
    using K = ModelKind;
    // The uses shared by most supervised kinds. A kind may join more flags to it: applied |
    // K::Transferred | K::Updated | sets carries seven. PCA, k-means, HCA and SIMCA write out
    // their uses instead, because each lacks at least one of these three.
    const unsigned applied = K::CrossValidated | K::Validated | K::Predicted;
    // The validation and prediction sets a batch holding the command offers.
    const unsigned sets = K::ValidationSet | K::PredictionSet;
    // projectPattern is set separately from the purpose and does not follow from it. Nine kinds
    // set it; MLR, OPLS, OPLSDA, KNN, k-means, HCA and SIMCA leave it at ModelKind's own value.
    const int classification = Pattern_NodeProjectInfo::PatternClassification;
    const int regression = Pattern_NodeProjectInfo::PatternRegression;

    // The result plots of the latent-variable families (PCA-MD, PLS2 and
    // PLS2-DA models make those of PCA, PLS and PLS-DA).
    const QVector<int> pcaPlots{NodePCABiPlot::Type,    NodePCAExplained::Type,       NodePCALeverageHotellingT2::Type,
                                NodePCAInfluence::Type, NodePCAInfluence2::Type,      NodePCALoading::Type,
                                NodePCAResiduals::Type, NodePCACalValERSamples::Type, NodePCAScores::Type};
    // Shared by the PLS and PLS2 kinds, so a plot added here is listed for both.
    const QVector<int> plsPlots{
        NodePLSScores::Type,        NodePLSPredictedReference::Type,  NodePLSBetaCoefficients::Type,
        NodePLSBiPlot::Type,        NodePLSLeverageHotellingT2::Type, NodePLSInfluence2::Type,
        NodePLSLoading::Type,       NodePLSLoadingWeights::Type,      NodePLSResiduals::Type,
        NodePLSXOrY_ERCalVal::Type, NodePLSXYLoadings::Type,          NodePLSExteriorXYLoadings::Type,
        NodePLSXYERCalVal::Type};
    // Shared by the PLSDA and PLS2DA kinds. These are codes of the PLSDA plot classes, not the PLS
    // ones, even where the plots correspond.
    const QVector<int> plsdaPlots{
        NodePLSDAScores::Type,        NodePLSDAPredictedReference::Type,  NodePLSDABetaCoefficients::Type,
        NodePLSDABiPlot::Type,        NodePLSDALeverageHotellingT2::Type, NodePLSDAInfluence2::Type,
        NodePLSDALoading::Type,       NodePLSDALoadingWeights::Type,      NodePLSDAResiduals::Type,
        NodePLSDAXOrY_ERCalVal::Type, NodePLSDAXYLoadings::Type,          NodePLSDAExteriorXYLoadings::Type,
        NodePLSDAXYERCalVal::Type};

    // PCA does not use applied, as its uses leave out Validated. It still offers both sets in a
    // batch and has a validation node in its new-sample description.
    K pca = modelKind<NodeCommandModelPCA>(NodeType::ModelPCA, NodeType::CommandModelPCA, K::Exploration,
                                           K::CrossValidated | K::Predicted | K::Transferred | sets, pcaPlots);
    pca.newSamples = newSamplesOf<NodeModelPCA, NodeModelPCAValidation, NodeModelPCAPrediction>(&NewSampleApply::pca);
    // Though its purpose is Exploration, PCA goes with the regression pattern; the classification
    // pattern has PCAMD instead.
    pca.projectPattern = regression;
    ModelKinds::add(pca);

    // PCR lists its plots in place as no other kind shares them. Its uses are the fullest
    // combination found here, the same as for MLR, PLS, OPLS and PLS2. Updated is given only to
    // these five, all of them regressions; SVR is a regression without it.
    K pcr = modelKind<NodeCommandModelPCR>(
        NodeType::ModelPCR, NodeType::CommandModelPCR, K::Regression, applied | K::Transferred | K::Updated | sets,
        {NodePCRScores::Type, NodePCRPredictedReference::Type, NodePCRBetaCoefficients::Type, NodePCRBiPlot::Type,
         NodePCRInfluence2::Type, NodePCRLeverageHotellingT2::Type, NodePCRLoading::Type, NodePCRResiduals::Type,
         NodePCRXOrY_ERCalVal::Type, NodePCRXYLoadings::Type, NodePCRExteriorXYLoadings::Type,
         NodePCRXYERCalVal::Type});
    // The model is read as NodeModel and not as NodeModelPCR, because PCR, PLS and PLS2 share the
    // latentRegression computation. Only the pair of result nodes tells the three apart here, so a
    // change to that function reaches all of them.
    pcr.newSamples = newSamplesOf<NodeModel, NodeModelPCRValidation, NodeModelPCRPrediction>(&NewSampleApply::latentRegression);
    pcr.projectPattern = regression;
    // The type codes of the variable selection commands that go with this kind. Each model family
    // has its own codes even for a like-named method: UVE is CommandVarSelPCRUVE here and
    // CommandVarSelPLSUVE for PLS. Kinds that assign nothing, such as PCA and KNN, keep the
    // default.
    pcr.selections = {NodeType::CommandVarSelPCRUVE, NodeType::CommandVarSelPCRMCUVE, NodeType::CommandVarSelVIPPCR,
                      NodeType::CommandVarSelSRPCR};
    ModelKinds::add(pcr);

    K mlr = modelKind<NodeCommandModelMLR>(NodeType::ModelMLR, NodeType::CommandModelMLR, K::Regression,
                                           applied | K::Transferred | K::Updated | sets,
                                           {NodeMLRBetaCoefficients::Type, NodeMLRPredictedReference::Type});
    // MLR has a computation of its own and is read as NodeModelMLR, so it does not take part in
    // latentRegression.
    mlr.newSamples = newSamplesOf<NodeModelMLR, NodeModelMLRValidation, NodeModelMLRPrediction>(&NewSampleApply::mlr);
    mlr.selections = {NodeType::CommandVarSelStepMLR};
    ModelKinds::add(mlr);

    // Passing plsPlots leaves the list intact for PLS2, which uses it again further down.
    K pls = modelKind<NodeCommandModelPLS>(NodeType::ModelPLS, NodeType::CommandModelPLS, K::Regression,
                                           applied | K::Transferred | K::Updated | sets, plsPlots);
    pls.newSamples = newSamplesOf<NodeModel, NodeModelPLSValidation, NodeModelPLSPrediction>(&NewSampleApply::latentRegression);
    pls.projectPattern = regression;
    // With seven codes this is the longest selection list. PLS2 has only two, so the kinds share
    // plots and computation but not their selections.
    pls.selections = {NodeType::CommandVarSelPLSUVE,       NodeType::CommandVarSelPLSMCUVE,
                      NodeType::CommandVarSelMWPLS,        NodeType::CommandVarSelCarsPLS,
                      NodeType::CommandVarSelVIPPLS,       NodeType::CommandVarSelSRPLS,
                      NodeType::CommandVarSelRandomfrogPLS};
    ModelKinds::add(pls);

    // OPLS has its own sixteen plot codes, so plsPlots cannot be reused even for the plots both
    // families have.
    K opls = modelKind<NodeCommandModelOPLS>(
        NodeType::ModelOPLS, NodeType::CommandModelOPLS, K::Regression, applied | K::Transferred | K::Updated | sets,
        {NodeOPLSBetaCoefficients::Type, NodeOPLSBiPlot::Type, NodeOPLSLeverageHotellingT2::Type,
         NodeOPLSInfluence2::Type, NodeOPLSLoading::Type, NodeOPLSLoadingWeights::Type, NodeOPLSResiduals::Type,
         NodeOPLSSplot::Type, NodeOPLSScores::Type, NodeOPLSOLoading::Type, NodeOPLSOScore::Type,
         NodeOPLSPredictedReference::Type, NodeOPLSXOrY_ERCalVal::Type, NodeOPLSXYERCalVal::Type,
         NodeOPLSXYLoadings::Type, NodeOPLSExteriorXYLoadings::Type});
    // The same NewSampleApply::opls serves OPLSDA below, with another model class and node pair.
    // Whatever changes in that function has to hold for the regression and the classification kind
    // alike.
    opls.newSamples =
        newSamplesOf<NodeModelOPLS, NodeModelOPLSValidation, NodeModelOPLSPrediction>(&NewSampleApply::opls);
    opls.selections = {NodeType::CommandVarSelOPLSUVE, NodeType::CommandVarSelOPLSMCUVE, NodeType::CommandVarSelVIPOPLS,
                       NodeType::CommandVarSelOplsSPlot};
    ModelKinds::add(opls);

    // Compared with PLS, the uses lack Updated; the other six flags are the same.
    K plsda = modelKind<NodeCommandModelPLSDA>(NodeType::ModelPLSDA, NodeType::CommandModelPLSDA, K::Classification,
                                               applied | K::Transferred | sets, plsdaPlots);
    // PLSDA and PLS2DA models are both read as NodeModelPlsDaBase, so the class alone does not
    // separate them. Each kind names its own function, plsDa or pls2Da, and its own nodes.
    plsda.newSamples =
        newSamplesOf<NodeModelPlsDaBase, NodeModelPLSDAValidation, NodeModelPLSDAPrediction>(&NewSampleApply::plsDa);
    plsda.projectPattern = classification;
    // PLSDA counterparts of six of the seven PLS selections; CARS is the one without a code here.
    plsda.selections = {NodeType::CommandVarSelPLSDAUVE, NodeType::CommandVarSelPLSDAMCUVE,
                        NodeType::CommandVarSelMWPLSDA,  NodeType::CommandVarSelVIPPLSDA,
                        NodeType::CommandVarSelSRPLSDA,  NodeType::CommandVarSelRandomfrogPLSDA};
    ModelKinds::add(plsda);

    // The uses contain no sets, so a batch holding this command is offered neither a validation
    // nor a prediction set, although the model itself can be validated and predicted with. PLSDA
    // above differs in just this.
    K oplsda = modelKind<NodeCommandModelOPLSDA>(
        NodeType::ModelOPLSDA, NodeType::CommandModelOPLSDA, K::Classification, applied | K::Transferred,
        {NodeOPLSDABetaCoefficients::Type, NodeOPLSDABiPlot::Type, NodeOPLSDALeverageHotellingT2::Type,
         NodeOPLSDAInfluence2::Type, NodeOPLSDALoading::Type, NodeOPLSDALoadingWeights::Type, NodeOPLSDAResiduals::Type,
         NodeOPLSDASplot::Type, NodeOPLSDAScores::Type, NodeOPLSDAOLoading::Type, NodeOPLSDAOScore::Type,
         NodeOPLSDAPredictedReference::Type, NodeOPLSDAXOrY_ERCalVal::Type, NodeOPLSDAXYERCalVal::Type,
         NodeOPLSDAXYLoadings::Type, NodeOPLSDAExteriorXYLoadings::Type});
    // Uses the OPLS computation, but names NodeModelOPLSDA as the class, so the meta-object and
    // the result nodes are those of the discriminant kind.
    oplsda.newSamples =
        newSamplesOf<NodeModelOPLSDA, NodeModelOPLSDAValidation, NodeModelOPLSDAPrediction>(&NewSampleApply::opls);
    oplsda.selections = {NodeType::CommandVarSelOPLSDAUVE, NodeType::CommandVarSelOPLSDAMCUVE,
                         NodeType::CommandVarSelVIPOPLSDA, NodeType::CommandVarSelOplsDASPlot};
    ModelKinds::add(oplsda);

    // PCAMD shares the plots of PCA but not its role: it is a classification and takes all of
    // applied, including the Validated use that PCA leaves out.
    K pcamd = modelKind<NodeCommandModelPCAMD>(NodeType::ModelPCAMD, NodeType::CommandModelPCAMD, K::Classification,
                                               applied | K::Transferred | sets, pcaPlots);
    // Has its own model class and its own function pcaMd; what it shares with PCA ends at the plot
    // list.
    pcamd.newSamples =
        newSamplesOf<NodeModelPCAMD, NodeModelPCAMDValidation, NodeModelPCAMDPrediction>(&NewSampleApply::pcaMd);
    pcamd.projectPattern = classification;
    ModelKinds::add(pcamd);

    // SVC and SVR have neither Transferred nor Updated: applied | sets gives five flags, namely
    // cross-validation, validation, prediction and the two batch sets.
    K svc = modelKind<NodeCommandModelSVC>(NodeType::ModelSVC, NodeType::CommandModelSVC, K::Classification, applied | sets,
                                           {NodeSVCPredictedReference::Type});
    // SVC and SVR share the class NodeModelSVM but not the computation, so choosing the right
    // function rests on the kind and not on the class the model is read as.
    svc.newSamples = newSamplesOf<NodeModelSVM, NodeModelSVCValidation, NodeModelSVCPrediction>(&NewSampleApply::svc);
    svc.projectPattern = classification;
    svc.selections = {NodeType::CommandVarSelMIA4SVC};
    ModelKinds::add(svc);

    // Mirrors SVC with its own plot, function, nodes and selection code, and with the regression
    // pattern and purpose.
    K svr = modelKind<NodeCommandModelSVR>(NodeType::ModelSVR, NodeType::CommandModelSVR, K::Regression, applied | sets,
                                           {NodeSVRPredictedReference::Type});
    svr.newSamples = newSamplesOf<NodeModelSVM, NodeModelSVRValidation, NodeModelSVRPrediction>(&NewSampleApply::svr);
    svr.projectPattern = regression;
    svr.selections = {NodeType::CommandVarSelMIA4SVR};
    ModelKinds::add(svr);

    // Same uses and plots as PLS, but separate model and command codes and a command class of its
    // own. A change meant for both has to be made in both blocks, apart from plsPlots, which they
    // share.
    K pls2 = modelKind<NodeCommandModelPLS2>(NodeType::ModelPLS2, NodeType::CommandModelPLS2, K::Regression,
                                             applied | K::Transferred | K::Updated | sets, plsPlots);
    pls2.newSamples = newSamplesOf<NodeModel, NodeModelPLS2Validation, NodeModelPLS2Prediction>(&NewSampleApply::latentRegression);
    pls2.projectPattern = regression;
    pls2.selections = {NodeType::CommandVarSelPLS2UVE, NodeType::CommandVarSelMWPLS2};
    ModelKinds::add(pls2);

    // Unlike PLSDA, the uses lack Transferred. The plots are the same plsdaPlots, so results of
    // both kinds carry PLSDA type codes and cannot be told apart by plot code alone.
    K pls2da = modelKind<NodeCommandModelPLS2DA>(NodeType::ModelPLS2DA, NodeType::CommandModelPLS2DA, K::Classification,
                                                 applied | sets, plsdaPlots);
    pls2da.newSamples =
        newSamplesOf<NodeModelPlsDaBase, NodeModelPLS2DAValidation, NodeModelPLS2DAPrediction>(&NewSampleApply::pls2Da);
    pls2da.projectPattern = classification;
    pls2da.selections = {NodeType::CommandVarSelPLS2DAUVE, NodeType::CommandVarSelMWPLS2DA};
    ModelKinds::add(pls2da);

    // Classifiers and clusterings without result plots of their own (HCA
    // keeps its tree as a node the dendrogram window opens).
    K knn = modelKind<NodeCommandModelKNN>(NodeType::ModelKNN, NodeType::CommandModelKNN, K::Classification,
                                           applied | K::Transferred | sets, {});
    // KNN has an empty plot list, yet its validation and prediction nodes are created like those
    // of the other kinds; the two are independent of each other.
    knn.newSamples = newSamplesOf<NodeModelKNN, NodeModelKNNValidation, NodeModelKNNPrediction>(&NewSampleApply::knn);
    ModelKinds::add(knn);
    // A clustering can only be predicted with, so just Predicted and its batch set are given. The
    // matching void below must stay as long as Validated and ValidationSet are absent: the node
    // function would return null for a validation request.
    K kmeans = modelKind<NodeCommandModelKMeans>(NodeType::ModelKMeans, NodeType::CommandModelKMeans, K::Clustering,
                                                 K::Predicted | K::PredictionSet, {});
    kmeans.newSamples = newSamplesOf<NodeModelKMeans, void, NodeModelKMeansPrediction>(&NewSampleApply::kMeans);
    ModelKinds::add(kmeans);
    // The exploratory prediction dialog lists HCA models and refuses them.
    K hca = modelKind<NodeCommandModelHCA>(NodeType::ModelHCA, NodeType::CommandModelHCA, K::Clustering, K::Predicted,
                                           {NodeType::HCATreePlot});
    // Only the refusal is set. The kind names no model class, node function or computation for new
    // samples, so code that finds a refusal must stop there and not go on to apply the model.
    hca.newSamples.refusal = NewSampleApply::hcaRefusal;
    ModelKinds::add(hca);
    // SIMCA models are fitted and kept; nothing applies them yet.
    ModelKinds::add(
        modelKind<NodeCommandModelSIMCA>(NodeType::ModelSIMCA, NodeType::CommandModelSIMCA, K::Classification, 0, {}));
}

} // namespace Interfaces
} // namespace KVB
