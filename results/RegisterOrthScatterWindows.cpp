/*
 * Registers the scatter and variance windows of O-PLS and O-PLS-DA in the given factory, one code
 * per call.
 */
#include "results/OrthWindowRegistration.h"

#include "results/AddResultWindow.h"
#include "results/MdiModelOrthBiPlotBase.h"
#include "results/OrthExplainedVarianceWindows.h"
#include "results/OrthSampleVarianceWindows.h"
#include "results/OrthScoresWindows.h"
#include "results/OrthSplotWindows.h"

void registerOrthScatterWindows(WindowFactory& factory)
{
    // The biplot has no class per model kind.
    addResultWindow<MdiModelOrthBiPlotBase>(factory, 0x20b10e);
    // Both biplot codes lead to the same class, so the class alone does not tell the model kind.
    addResultWindow<MdiModelOrthBiPlotBase>(factory, 0x20f10e);
    addResultWindow<MdiOPLSScores>(factory, 0x20f145);
    addResultWindow<MdiOPLSDAScores>(factory, 0x20f125);
    // The S-plot codes do not follow the 0x20 step of the scores and variance pairs.
    addResultWindow<MdiModelOPLSSplot>(factory, 0x20b120);
    addResultWindow<MdiModelOPLSDASplot>(factory, 0x20f12b);
    addResultWindow<MdiOPLSXOrY_ERCalVal>(factory, 0x20f146);
    addResultWindow<MdiOPLSDAXOrY_ERCalVal>(factory, 0x20f126);
    addResultWindow<MdiOPLSXYERCalVal>(factory, 0x20f147);
    addResultWindow<MdiOPLSDAXYERCalVal>(factory, 0x20f127);
}
