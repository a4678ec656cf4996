/*
 * Ties the type codes of result nodes to the window classes that show them. Each entry hands the
 * factory a code and a small creator function; nothing is opened here, and a window comes into
 * being when the factory calls the creator with a node.
 */
#include "predict/PredictWindows.h"

#include "base/WindowFactory.h"
#include "nodes/models/results/NodeSVCPredictedReference.h"
#include "nodes/models/results/NodeSVRPredictedReference.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiPredictionT2Windows.h"
#include "predict/MdiPredictionValueWindows.h"
#include "predict/MdiPredictionVarianceWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "results/PredictedReferenceWindows.h"

using namespace KVB::Interfaces;

namespace {

// Window must convert to MdiChild* and be constructible from a null first argument and the node,
// otherwise the instantiation fails to compile.
template <class Window>
void addPredictWindow(WindowFactory& factory, int code)
{
    // The lambda captures nothing, since the class is fixed by the template argument, so it stays
    // callable after this function returns.
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

// The compiler accepts any pairing of window and code, so a mismatched pair would show up only
// when the node is opened.
void registerPredictWindows(WindowFactory& factory)
{
    // The result plots of a validation or prediction.
    addPredictWindow<MdiPredictionBaseScores>(factory, NodePredictionBaseScores::Type);
    addPredictWindow<MdiPredictionBaseXExplainedResiduals>(factory, NodePredictionBaseXExplainedResiduals::Type);
    addPredictWindow<MdiPredictionBaseHotellingT2Leverage>(factory, NodePredictionBaseHotellingT2Leverage::Type);
    addPredictWindow<MdiPredictionBasePredicted>(factory, NodePredictionBasePredicted::Type);
    addPredictWindow<MdiPredictionBaseXSampleExplainedResiduals>(factory,
                                                                 NodePredictionBaseXSampleExplainedResiduals::Type);
    addPredictWindow<MdiPredictionBaseInfluence2>(factory, NodePredictionBaseInfluence2::Type);
    addPredictWindow<MdiPredictionBaseBiplot>(factory, NodePredictionBaseBiplot::Type);
    addPredictWindow<MdiPredictionBaseResiduals>(factory, NodePredictionBaseResiduals::Type);
    addPredictWindow<MdiPredictionBaseXYExplainedResiduals>(factory, NodePredictionBaseXYExplainedResiduals::Type);
    addPredictWindow<MdiValidationPredictedReference>(factory, NodeValidationPredictedReference::Type);
    // Predicted versus reference of the support-vector models.
    addPredictWindow<MdiSVCPredictedReference>(factory, NodeSVCPredictedReference::Type);
    addPredictWindow<MdiSVRPredictedReference>(factory, NodeSVRPredictedReference::Type);
}
