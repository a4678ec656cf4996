#include "predict/PredictWindows.h"

#include "base/WindowFactory.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiPredictionT2Windows.h"
#include "predict/MdiPredictionValueWindows.h"
#include "predict/MdiPredictionVarianceWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "results/PredictedReferenceWindows.h"

using namespace KVB::Interfaces;

namespace {

template <class Window>
void addPredictWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerPredictWindows(WindowFactory& factory)
{
    // The result plots of a validation or prediction.
    addPredictWindow<MdiPredictionBaseScores>(factory, 0x401021);
    addPredictWindow<MdiPredictionBaseXExplainedResiduals>(factory, 0x401022);
    addPredictWindow<MdiPredictionBaseHotellingT2Leverage>(factory, 0x401023);
    addPredictWindow<MdiPredictionBasePredicted>(factory, 0x401024);
    addPredictWindow<MdiPredictionBaseXSampleExplainedResiduals>(factory, 0x401025);
    addPredictWindow<MdiPredictionBaseInfluence2>(factory, 0x401026);
    addPredictWindow<MdiPredictionBaseBiplot>(factory, 0x401027);
    addPredictWindow<MdiPredictionBaseResiduals>(factory, 0x401028);
    addPredictWindow<MdiPredictionBaseXYExplainedResiduals>(factory, 0x401029);
    addPredictWindow<MdiValidationPredictedReference>(factory, 0x40102a);
    // Predicted versus reference of the support-vector models.
    addPredictWindow<MdiSVCPredictedReference>(factory, 0x213010);
    addPredictWindow<MdiSVRPredictedReference>(factory, 0x214010);
}
