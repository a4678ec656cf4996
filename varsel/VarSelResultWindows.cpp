#include "varsel/VarSelResultWindows.h"

#include "base/WindowFactory.h"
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

template <class Window>
void addVarSelWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerVarSelResultWindows(WindowFactory& factory)
{
    addVarSelWindow<MdiVarSel_UVE_OPLS>(factory, 0x401000);
    addVarSelWindow<MdiVarSel_UVE_OPLSDA>(factory, 0x401001);
    addVarSelWindow<MdiVarSel_UVE_PCR>(factory, 0x401002);
    addVarSelWindow<MdiVarSel_UVE_PLS>(factory, 0x401003);
    addVarSelWindow<MdiVarSel_UVE_PLSDA>(factory, 0x401004);
    addVarSelWindow<MdiVarSel_VIP_OPLS>(factory, 0x401005);
    addVarSelWindow<MdiVarSel_VIP_OPLSDA>(factory, 0x401006);
    addVarSelWindow<MdiVarSel_VIP_PCR>(factory, 0x401007);
    addVarSelWindow<MdiVarSel_VIP_PLS>(factory, 0x401008);
    addVarSelWindow<MdiVarSel_VIP_PLSDA>(factory, 0x401009);
    addVarSelWindow<MdiVarSel_SR_OPLS>(factory, 0x40100a);
    addVarSelWindow<MdiVarSel_SR_OPLSDA>(factory, 0x40100b);
    addVarSelWindow<MdiVarSel_SR_PLS>(factory, 0x40100d);
    addVarSelWindow<MdiVarSel_SR_PLSDA>(factory, 0x40100e);
    addVarSelWindow<MdiVarSel_MCUVE_OPLS>(factory, 0x40100f);
    addVarSelWindow<MdiVarSel_MCUVE_OPLSDA>(factory, 0x401010);
    addVarSelWindow<MdiVarSel_MCUVE_PCR>(factory, 0x401011);
    addVarSelWindow<MdiVarSel_MCUVE_PLS>(factory, 0x401012);
    addVarSelWindow<MdiVarSel_MCUVE_PLSDA>(factory, 0x401013);
    addVarSelWindow<MdiVarSel_FisherCoefficient>(factory, 0x401014);
    addVarSelWindow<MdiVarSel_MIA_SVC>(factory, 0x401015);
    addVarSelWindow<MdiVarSel_MIA_SVR>(factory, 0x401016);
    addVarSelWindow<MdiVarSel_MWPLS>(factory, 0x401017);
    addVarSelWindow<MdiVarSel_RandomFrogPLS>(factory, 0x401018);
    addVarSelWindow<MdiVarSel_RandomFrogPLSDA>(factory, 0x401019);
    addVarSelWindow<MdiVarSel_Splot_OPLS>(factory, 0x40101a);
    addVarSelWindow<MdiVarSel_Splot_OPLSDA>(factory, 0x40101b);
    addVarSelWindow<MdiVarSel_UnweightedW>(factory, 0x40101c);
    addVarSelWindow<MdiVarSel_WeightedW>(factory, 0x40101d);
    addVarSelWindow<MdiVarSel_CarsPLS>(factory, 0x40101e);
    addVarSelWindow<MdiVarSel_StepMLR>(factory, 0x40101f);
}
