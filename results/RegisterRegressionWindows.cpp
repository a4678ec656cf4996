#include "results/RegisterRegressionWindows.h"

#include "app/base/WindowFactory.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/PredictedReferenceWindows.h"
#include "results/XYLoadingsWindows.h"

using namespace KVB::Interfaces;

namespace {

template <class Window>
void addRegressionWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerRegressionWindows(WindowFactory& factory)
{
    // X and Y loadings over the variables.
    addRegressionWindow<MdiPCRExteriorXYLoadings>(factory, 0x20211f);
    addRegressionWindow<MdiPLSExteriorXYLoadings>(factory, 0x20a11e);
    addRegressionWindow<MdiPLSDAExteriorXYLoadings>(factory, 0x20e11f);
    // X and Y loadings, component against component.
    addRegressionWindow<MdiPCRXYLoadings>(factory, 0x202106);
    addRegressionWindow<MdiPLSXYLoadings>(factory, 0x20a120);
    addRegressionWindow<MdiPLSDAXYLoadings>(factory, 0x20e128);
    // Regression coefficients.
    addRegressionWindow<MdiPCRBetaCoefficients>(factory, 0x202122);
    addRegressionWindow<MdiPLSBetaCoefficients>(factory, 0x20a125);
    addRegressionWindow<MdiPLSDABetaCoefficients>(factory, 0x20e11e);
    addRegressionWindow<MdiMLRBetaCoefficients>(factory, 0x209101);
    // Predicted versus reference.
    addRegressionWindow<MdiPCRPredictedReference>(factory, 0x202103);
    addRegressionWindow<MdiPLSPredictedReference>(factory, 0x20a124);
    addRegressionWindow<MdiPLSDAPredictedReference>(factory, 0x20e123);
    addRegressionWindow<MdiMLRPredictedReference>(factory, 0x209102);
}
