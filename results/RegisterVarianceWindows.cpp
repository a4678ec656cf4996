/*
 * Binds residuals, variance and influence window classes to node type codes through
 * addResultWindow, in one straight run with no conditions. The same window classes are bound in
 * results/ResultWindows.cpp too, there through the Type constants of their nodes.
 */
#include "results/VarianceWindows.h"

#include "results/AddResultWindow.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/InfluenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/SampleVarianceWindows.h"

using namespace KVB::Interfaces;

// The codes are literals and no node class is named beside them, so a mistyped code still compiles
// and ties the window to another type.
void registerVarianceWindows(WindowFactory& factory)
{
    // Q residuals per sample.
    addResultWindow<MdiPCAResiduals>(factory, 0x201118);
    addResultWindow<MdiPCRResiduals>(factory, 0x202123);
    addResultWindow<MdiPLSResiduals>(factory, 0x20a122);
    addResultWindow<MdiPLSDAResiduals>(factory, 0x20e124);
    // Explained and residual variance per component.
    addResultWindow<MdiPCAExplained>(factory, 0x201117);
    addResultWindow<MdiPCRXYERCalVal>(factory, 0x20211e);
    addResultWindow<MdiPLSXYERCalVal>(factory, 0x20a121);
    addResultWindow<MdiPLSDAXYERCalVal>(factory, 0x20e127);
    // Explained and residual variance per sample.
    addResultWindow<MdiPCACalValERSamples>(factory, 0x201119);
    addResultWindow<MdiPCRXOrY_ERCalVal>(factory, 0x202120);
    addResultWindow<MdiPLSXOrY_ERCalVal>(factory, 0x20a126);
    addResultWindow<MdiPLSDAXOrY_ERCalVal>(factory, 0x20e126);
    // Influence.
    addResultWindow<MdiPCAInfluence>(factory, 0x201112);
    // PCA has two influence windows, each under its own code.
    addResultWindow<MdiPCAInfluence2>(factory, 0x201113);
    addResultWindow<MdiPCRInfluence2>(factory, 0x202124);
    addResultWindow<MdiPLSInfluence2>(factory, 0x20b10f);
    addResultWindow<MdiPLSDAInfluence2>(factory, 0x20e120);
}
