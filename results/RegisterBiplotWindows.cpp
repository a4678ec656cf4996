/*
 * Ties result codes to biplot and loading weights windows in the given factory. Four codes share
 * one biplot class, while loading weights have a class per model kind.
 */
#include "results/ResultWindows.h"

#include "results/AddResultWindow.h"
#include "results/BiplotWindows.h"

using namespace KVB::Interfaces;

void registerBiplotWindows(WindowFactory& factory)
{
    // Biplots of PCA, PCR, PLS and PLS-DA.
    for (int code : {0x20110a, 0x20210e, 0x20a10e, 0x20e10e})
        addResultWindow<MdiModelBiPlotBase>(factory, code);
    // Loading weights.
    addResultWindow<MdiPLSLoadingWeights>(factory, 0x20a123);
    addResultWindow<MdiPLSDALoadingWeights>(factory, 0x20e122);
}
