/*
 * Fills a WindowFactory with one creator per kind of variable-selection result, so that a result
 * node's type code leads to the window class that displays it. A window is made when a creator is
 * called with a node, not at registration. The function template carries the shared creator, and
 * the registering function names the pairs, taking each code from the node class's Type. Nothing
 * here keeps state; the mapping lives in the factory passed in.
 */
#include "varsel/VarSelResultWindows.h"

#include "base/WindowFactory.h"
#include "nodes/varsel/NodeVarSelPlots.h"
#include "varsel/MdiVarSel_CarsPLS.h"
#include "varsel/MdiVarSel_FisherCoefficient.h"
#include "varsel/MdiVarSel_MCUVE_OPLS.h"
#include "varsel/MdiVarSel_MCUVE_OPLSDA.h"
#include "varsel/MdiVarSel_MCUVE_PCR.h"
#include "varsel/MdiVarSel_MCUVE_PLS.h"
#include "varsel/MdiVarSel_MCUVE_PLSDA.h"
#include "varsel/MdiVarSel_MIA_SVC.h"
#include "varsel/MdiVarSel_MIA_SVR.h"
#include "varsel/MdiVarSel_MWPLS.h"
#include "varsel/MdiVarSel_RandomFrogPLS.h"
#include "varsel/MdiVarSel_RandomFrogPLSDA.h"
#include "varsel/MdiVarSel_SR_OPLS.h"
#include "varsel/MdiVarSel_SR_OPLSDA.h"
#include "varsel/MdiVarSel_SR_PLS.h"
#include "varsel/MdiVarSel_SR_PLSDA.h"
#include "varsel/MdiVarSel_Splot_OPLS.h"
#include "varsel/MdiVarSel_Splot_OPLSDA.h"
#include "varsel/MdiVarSel_StepMLR.h"
#include "varsel/MdiVarSel_UVE_OPLS.h"
#include "varsel/MdiVarSel_UVE_OPLSDA.h"
#include "varsel/MdiVarSel_UVE_PCR.h"
#include "varsel/MdiVarSel_UVE_PLS.h"
#include "varsel/MdiVarSel_UVE_PLSDA.h"
#include "varsel/MdiVarSel_UnweightedW.h"
#include "varsel/MdiVarSel_VIP_OPLS.h"
#include "varsel/MdiVarSel_VIP_OPLSDA.h"
#include "varsel/MdiVarSel_VIP_PCR.h"
#include "varsel/MdiVarSel_VIP_PLS.h"
#include "varsel/MdiVarSel_VIP_PLSDA.h"
#include "varsel/MdiVarSel_WeightedW.h"

using namespace KVB::Interfaces;

namespace {

// Ties one window class to one type code. Window has to convert to MdiChild and offer a
// constructor that takes a null pointer and a NodeBase pointer; a class that lacks either stops
// the build here.
template <class Window>
void addVarSelWindow(WindowFactory& factory, int code)
{
    // The lambda captures nothing, because the window class is fixed by the template argument and
    // the node arrives with the call. Each call makes a new window and hands the pointer to the
    // caller.
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerVarSelResultWindows(WindowFactory& factory)
{
    // There are 31 pairs, each with its own window class and node class. The compiler checks the
    // constructor but not the pairing: a line that joined a window to another method's Type would
    // still build and hand that window the wrong kind of node.
    addVarSelWindow<MdiVarSel_UVE_OPLS>(factory, NodeVarSelPlot_UVE_OPLS::Type);
    addVarSelWindow<MdiVarSel_UVE_OPLSDA>(factory, NodeVarSelPlot_UVE_OPLSDA::Type);
    addVarSelWindow<MdiVarSel_UVE_PCR>(factory, NodeVarSelPlot_UVE_PCR::Type);
    addVarSelWindow<MdiVarSel_UVE_PLS>(factory, NodeVarSelPlot_UVE_PLS::Type);
    addVarSelWindow<MdiVarSel_UVE_PLSDA>(factory, NodeVarSelPlot_UVE_PLSDA::Type);
    addVarSelWindow<MdiVarSel_VIP_OPLS>(factory, NodeVarSelPlot_VIP_OPLS::Type);
    addVarSelWindow<MdiVarSel_VIP_OPLSDA>(factory, NodeVarSelPlot_VIP_OPLSDA::Type);
    addVarSelWindow<MdiVarSel_VIP_PCR>(factory, NodeVarSelPlot_VIP_PCR::Type);
    addVarSelWindow<MdiVarSel_VIP_PLS>(factory, NodeVarSelPlot_VIP_PLS::Type);
    addVarSelWindow<MdiVarSel_VIP_PLSDA>(factory, NodeVarSelPlot_VIP_PLSDA::Type);
    addVarSelWindow<MdiVarSel_SR_OPLS>(factory, NodeVarSelPlot_SR_OPLS::Type);
    addVarSelWindow<MdiVarSel_SR_OPLSDA>(factory, NodeVarSelPlot_SR_OPLSDA::Type);
    addVarSelWindow<MdiVarSel_SR_PLS>(factory, NodeVarSelPlot_SR_PLS::Type);
    addVarSelWindow<MdiVarSel_SR_PLSDA>(factory, NodeVarSelPlot_SR_PLSDA::Type);
    addVarSelWindow<MdiVarSel_MCUVE_OPLS>(factory, NodeVarSelPlot_MCUVE_OPLS::Type);
    addVarSelWindow<MdiVarSel_MCUVE_OPLSDA>(factory, NodeVarSelPlot_MCUVE_OPLSDA::Type);
    addVarSelWindow<MdiVarSel_MCUVE_PCR>(factory, NodeVarSelPlot_MCUVE_PCR::Type);
    addVarSelWindow<MdiVarSel_MCUVE_PLS>(factory, NodeVarSelPlot_MCUVE_PLS::Type);
    addVarSelWindow<MdiVarSel_MCUVE_PLSDA>(factory, NodeVarSelPlot_MCUVE_PLSDA::Type);
    addVarSelWindow<MdiVarSel_FisherCoefficient>(factory, NodeVarSelPlot_FisherCoefficient::Type);
    addVarSelWindow<MdiVarSel_MIA_SVC>(factory, NodeVarSelPlot_MIA_SVC::Type);
    addVarSelWindow<MdiVarSel_MIA_SVR>(factory, NodeVarSelPlot_MIA_SVR::Type);
    addVarSelWindow<MdiVarSel_MWPLS>(factory, NodeVarSelPlot_MWPLS::Type);
    addVarSelWindow<MdiVarSel_RandomFrogPLS>(factory, NodeVarSelPlot_RandomFrogPLS::Type);
    addVarSelWindow<MdiVarSel_RandomFrogPLSDA>(factory, NodeVarSelPlot_RandomFrogPLSDA::Type);
    addVarSelWindow<MdiVarSel_Splot_OPLS>(factory, NodeVarSelPlot_Splot_OPLS::Type);
    addVarSelWindow<MdiVarSel_Splot_OPLSDA>(factory, NodeVarSelPlot_Splot_OPLSDA::Type);
    addVarSelWindow<MdiVarSel_UnweightedW>(factory, NodeVarSelPlot_UnweightedW::Type);
    addVarSelWindow<MdiVarSel_WeightedW>(factory, NodeVarSelPlot_WeightedW::Type);
    addVarSelWindow<MdiVarSel_CarsPLS>(factory, NodeVarSelPlot_CarsPLS::Type);
    addVarSelWindow<MdiVarSel_StepMLR>(factory, NodeVarSelPlot_StepMLR::Type);
}
