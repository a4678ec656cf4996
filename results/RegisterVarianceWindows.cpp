#include "results/VarianceWindows.h"

#include "app/base/WindowFactory.h"
#include "results/ExplainedVarianceWindows.h"
#include "results/InfluenceWindows.h"
#include "results/ResidualsWindows.h"
#include "results/SampleVarianceWindows.h"

using namespace KVB::Interfaces;

namespace {

template <class Window>
void addVarianceWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerVarianceWindows(WindowFactory& factory)
{
    // Q residuals per sample.
    addVarianceWindow<MdiPCAResiduals>(factory, 0x201118);
    addVarianceWindow<MdiPCRResiduals>(factory, 0x202123);
    addVarianceWindow<MdiPLSResiduals>(factory, 0x20a122);
    addVarianceWindow<MdiPLSDAResiduals>(factory, 0x20e124);
    // Explained and residual variance per component.
    addVarianceWindow<MdiPCAExplained>(factory, 0x201117);
    addVarianceWindow<MdiPCRXYERCalVal>(factory, 0x20211e);
    addVarianceWindow<MdiPLSXYERCalVal>(factory, 0x20a121);
    addVarianceWindow<MdiPLSDAXYERCalVal>(factory, 0x20e127);
    // Explained and residual variance per sample.
    addVarianceWindow<MdiPCACalValERSamples>(factory, 0x201119);
    addVarianceWindow<MdiPCRXOrY_ERCalVal>(factory, 0x202120);
    addVarianceWindow<MdiPLSXOrY_ERCalVal>(factory, 0x20a126);
    addVarianceWindow<MdiPLSDAXOrY_ERCalVal>(factory, 0x20e126);
    // Influence.
    addVarianceWindow<MdiPCAInfluence>(factory, 0x201112);
    addVarianceWindow<MdiPCAInfluence2>(factory, 0x201113);
    addVarianceWindow<MdiPCRInfluence2>(factory, 0x202124);
    addVarianceWindow<MdiPLSInfluence2>(factory, 0x20b10f);
    addVarianceWindow<MdiPLSDAInfluence2>(factory, 0x20e120);
}
