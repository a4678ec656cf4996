/*
 * Supplies the node factory with creators for validation and prediction nodes, their result nodes,
 * two folders and the model transfer commands. The creators are instances of two templates: one
 * for classes built without arguments, one for folders that need their type code at construction.
 * Where a type code is not enough to pick the class, the class name is registered with it as a
 * second key.
 */
#include "nodes/registration/NodeRegistration.h"

#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"

namespace KVB {
namespace Interfaces {

namespace {
// Only the node class varies between these creators, so it is the template argument; the instances
// share one signature and can be passed to the same factory call.
template <typename T>
NodeBase* makePredictNode()
{
    return new T();
}

// A creator takes no arguments, but the NodeFolder constructor is given a type code, so the code
// is fixed at compile time as a template argument. For FolderRawData the result is a function that
// runs new NodeFolder(NodeType::FolderRawData). The argument has to be a constant that converts
// implicitly to int, which a value of an enum class would not do.
template <int Type>
NodeBase* makePredictFolder()
{
    return new NodeFolder(Type);
}
} // namespace

void registerPredictNodes()
{
    // The code stands twice on the line and both have to agree: the first is the key of the
    // creator, the second goes into the folder. If they differed, asking for one type would give a
    // folder built with another.
    NodeFactrory::registerType(NodeType::FolderRawData, &makePredictFolder<NodeType::FolderRawData>);
    NodeFactrory::registerType(NodeType::FolderIntermediate, &makePredictFolder<NodeType::FolderIntermediate>);
    // Validation and prediction have separate codes and classes for each model. The compiler
    // accepts any node class beside any code, so a crossed pair would show only when the wrong
    // node is created.
    NodeFactrory::registerType(NodeType::ValidationPCR, &makePredictNode<NodeModelPCRValidation>);
    NodeFactrory::registerType(NodeType::PredictionPCR, &makePredictNode<NodeModelPCRPrediction>);
    NodeFactrory::registerType(NodeType::ValidationPLS, &makePredictNode<NodeModelPLSValidation>);
    NodeFactrory::registerType(NodeType::PredictionPLS, &makePredictNode<NodeModelPLSPrediction>);
    NodeFactrory::registerType(NodeType::ValidationOPLS, &makePredictNode<NodeModelOPLSValidation>);
    NodeFactrory::registerType(NodeType::PredictionOPLS, &makePredictNode<NodeModelOPLSPrediction>);
    NodeFactrory::registerType(NodeType::ValidationOPLSDA, &makePredictNode<NodeModelOPLSDAValidation>);
    NodeFactrory::registerType(NodeType::PredictionOPLSDA, &makePredictNode<NodeModelOPLSDAPrediction>);
    NodeFactrory::registerType(NodeType::ValidationPLSDA, &makePredictNode<NodeModelPLSDAValidation>);
    NodeFactrory::registerType(NodeType::PredictionPLSDA, &makePredictNode<NodeModelPLSDAPrediction>);
    NodeFactrory::registerType(NodeType::ValidationSVC, &makePredictNode<NodeModelSVCValidation>);
    NodeFactrory::registerType(NodeType::PredictionSVC, &makePredictNode<NodeModelSVCPrediction>);
    NodeFactrory::registerType(NodeType::ValidationSVR, &makePredictNode<NodeModelSVRValidation>);
    NodeFactrory::registerType(NodeType::PredictionSVR, &makePredictNode<NodeModelSVRPrediction>);
    NodeFactrory::registerType(NodeType::ValidationPLS2, &makePredictNode<NodeModelPLS2Validation>);
    NodeFactrory::registerType(NodeType::PredictionPLS2, &makePredictNode<NodeModelPLS2Prediction>);
    NodeFactrory::registerType(NodeType::ValidationPLS2DA, &makePredictNode<NodeModelPLS2DAValidation>);
    NodeFactrory::registerType(NodeType::PredictionPLS2DA, &makePredictNode<NodeModelPLS2DAPrediction>);
    // The PCA-MD validation and prediction share the model's code.
    NodeFactrory::registerVariant(NodeType::ValidationPCAMD, NodeModelPCAMDValidation::staticMetaObject.className(),
                                  &makePredictNode<NodeModelPCAMDValidation>);
    // className() returns the name that Qt's moc recorded for the class, including its namespace.
    // It is the class's own name only if the class has the Q_OBJECT macro; without it
    // staticMetaObject would be the inherited one and the parent's name would become the key.
    NodeFactrory::registerVariant(NodeType::PredictionPCAMD, NodeModelPCAMDPrediction::staticMetaObject.className(),
                                  &makePredictNode<NodeModelPCAMDPrediction>);

    // From here to the predicted-against-reference node the code is a Type constant of the class
    // itself, so a line is right when the class before ::Type and the template argument are the
    // same.
    NodeFactrory::registerType(NodePredictionBaseScores::Type, &makePredictNode<NodePredictionBaseScores>);
    NodeFactrory::registerType(NodePredictionBaseXExplainedResiduals::Type,
                               &makePredictNode<NodePredictionBaseXExplainedResiduals>);
    NodeFactrory::registerType(NodePredictionBaseHotellingT2Leverage::Type,
                               &makePredictNode<NodePredictionBaseHotellingT2Leverage>);
    NodeFactrory::registerType(NodePredictionBasePredicted::Type, &makePredictNode<NodePredictionBasePredicted>);
    NodeFactrory::registerType(NodePredictionBaseXSampleExplainedResiduals::Type,
                               &makePredictNode<NodePredictionBaseXSampleExplainedResiduals>);
    NodeFactrory::registerType(NodePredictionBaseInfluence2::Type, &makePredictNode<NodePredictionBaseInfluence2>);
    NodeFactrory::registerType(NodePredictionBaseBiplot::Type, &makePredictNode<NodePredictionBaseBiplot>);
    NodeFactrory::registerType(NodePredictionBaseResiduals::Type, &makePredictNode<NodePredictionBaseResiduals>);
    NodeFactrory::registerType(NodePredictionBaseXYExplainedResiduals::Type,
                               &makePredictNode<NodePredictionBaseXYExplainedResiduals>);
    NodeFactrory::registerType(NodeValidationPredictedReference::Type,
                               &makePredictNode<NodeValidationPredictedReference>);

    // The numbered codes don't tell which command they stand for: 1 creates the PDS class, 2 the
    // CCA class and 3 the SB class. Swapping two of these lines would compile and silently
    // exchange the commands.
    NodeFactrory::registerType(NodeType::CommandTransfer1, &makePredictNode<NodeCommandModelTransfer_PDS>);
    NodeFactrory::registerType(NodeType::CommandTransfer2, &makePredictNode<NodeCommandModelTransfer_CCA>);
    NodeFactrory::registerType(NodeType::CommandTransfer3, &makePredictNode<NodeCommandModelTransfer_SB>);
    NodeFactrory::registerType(NodeType::CommandModelUpdate, &makePredictNode<NodeCommandModelUpdate_TR>);
}

} // namespace Interfaces
} // namespace KVB
