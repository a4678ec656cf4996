/*
 * Registers the loadings, coefficients and predicted versus reference windows of PCR, PLS, PLS-DA
 * and MLR, each class under its own code.
 */
#include "results/RegisterRegressionWindows.h"

#include "results/AddResultWindow.h"
#include "results/BetaCoefficientsWindows.h"
#include "results/PredictedReferenceWindows.h"
#include "results/XYLoadingsWindows.h"

using namespace KVB::Interfaces;

void registerRegressionWindows(WindowFactory& factory)
{
    // X and Y loadings over the variables.
    addResultWindow<MdiPCRExteriorXYLoadings>(factory, 0x20211f);
    addResultWindow<MdiPLSExteriorXYLoadings>(factory, 0x20a11e);
    // The last digits do not name a window kind across models: 0x20a11e is a loadings window of
    // PLS, but 0x20e11e is the coefficients window of PLS-DA.
    addResultWindow<MdiPLSDAExteriorXYLoadings>(factory, 0x20e11f);
    // X and Y loadings, component against component.
    addResultWindow<MdiPCRXYLoadings>(factory, 0x202106);
    addResultWindow<MdiPLSXYLoadings>(factory, 0x20a120);
    addResultWindow<MdiPLSDAXYLoadings>(factory, 0x20e128);
    // Regression coefficients.
    addResultWindow<MdiPCRBetaCoefficients>(factory, 0x202122);
    addResultWindow<MdiPLSBetaCoefficients>(factory, 0x20a125);
    addResultWindow<MdiPLSDABetaCoefficients>(factory, 0x20e11e);
    // MLR appears only with coefficients and predicted versus reference; no loadings window is
    // registered for it here.
    addResultWindow<MdiMLRBetaCoefficients>(factory, 0x209101);
    // Predicted versus reference.
    addResultWindow<MdiPCRPredictedReference>(factory, 0x202103);
    addResultWindow<MdiPLSPredictedReference>(factory, 0x20a124);
    addResultWindow<MdiPLSDAPredictedReference>(factory, 0x20e123);
    addResultWindow<MdiMLRPredictedReference>(factory, 0x209102);
}
