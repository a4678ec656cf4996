/*
 * Registers the windows over the variables for O-PLS and O-PLS-DA, giving each model kind its own
 * class and code.
 */
#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"
#include "results/OrthBetaCoefficientsWindows.h"
#include "results/OrthExteriorXYLoadingsWindows.h"
#include "results/OrthLoadingWeightsWindows.h"
#include "results/OrthOLoadingsWindows.h"
#include "results/OrthXYLoadingsWindows.h"

void registerOrthVariableWindows(WindowFactory& factory)
{
    // Regression coefficients.
    addResultWindow<MdiOPLSDABetaCoefficients>(factory, 0x20f11e);
    addResultWindow<MdiOPLSBetaCoefficients>(factory, 0x20f13e);
    // X and Y loadings over the variables.
    addResultWindow<MdiOPLSDAExteriorXYLoadings>(factory, 0x20f11f);
    addResultWindow<MdiOPLSExteriorXYLoadings>(factory, 0x20f13f);
    // Loading weights.
    addResultWindow<MdiOPLSLoadingWeights>(factory, 0x20f142);
    // From here the order within a pair varies, so go by the class name and not by the position
    // when changing a code.
    addResultWindow<MdiOPLSDALoadingWeights>(factory, 0x20f122);
    // X and Y loadings, component against component.
    addResultWindow<MdiOPLSDAXYLoadings>(factory, 0x20f128);
    addResultWindow<MdiOPLSXYLoadings>(factory, 0x20f148);
    // Orthogonal loadings.
    addResultWindow<MdiOPLSOLoading>(factory, 0x20b11f);
    // The other pairs here differ by 0x20; the orthogonal loadings codes, 0x20b11f and 0x20f12a,
    // do not.
    addResultWindow<MdiOPLSDAOLoading>(factory, 0x20f12a);
}
