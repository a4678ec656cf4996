#include "results/ResultWindows.h"

#include "results/AddResultWindow.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/LoadingWindows.h"
#include "results/OrthWindowRegistration.h"
#include "results/RegisterRegressionWindows.h"
#include "results/ScoresWindows.h"
#include "results/VarianceWindows.h"

using namespace KVB::Interfaces;

void registerResultWindows(WindowFactory& factory)
{
    // Scores.
    addResultWindow<MdiPCAScores>(factory, 0x201114);
    addResultWindow<MdiPCRScores>(factory, 0x202105);
    addResultWindow<MdiPLSScores>(factory, 0x20a11f);
    addResultWindow<MdiPLSDAScores>(factory, 0x20e125);
    // Loadings.
    addResultWindow<MdiPCALoadings>(factory, 0x201115);
    addResultWindow<MdiPCRLoading>(factory, 0x202125);
    addResultWindow<MdiPLSLoading>(factory, 0x20a106);
    addResultWindow<MdiPLSDALoading>(factory, 0x20e106);
    addResultWindow<MdiOPLSLoading>(factory, 0x20b106);
    addResultWindow<MdiOPLSDALoading>(factory, 0x20f106);
    // Hotelling T² and leverage.
    addResultWindow<MdiPCALeverageHotellingT2>(factory, 0x201108);
    addResultWindow<MdiPCRLeverageHotellingT2>(factory, 0x20210a);
    addResultWindow<MdiPLSLeverageHotellingT2>(factory, 0x20a10a);
    addResultWindow<MdiPLSDALeverageHotellingT2>(factory, 0x20e121);
    registerBiplotWindows(factory);
    registerVarianceWindows(factory);
    registerRegressionWindows(factory);
    // The windows of O-PLS and O-PLS-DA models.
    registerOrthVariableWindows(factory);
    registerOrthSampleWindows(factory);
    registerOrthScatterWindows(factory);
}
