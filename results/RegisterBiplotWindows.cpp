#include "results/ResultWindows.h"

#include "app/base/WindowFactory.h"
#include "results/BiplotWindows.h"

using namespace KVB::Interfaces;

namespace {

template <class Window>
void addBiplotWindow(WindowFactory& factory, int code)
{
    factory.add(code, [](NodeBase* node) -> MdiChild* { return new Window(nullptr, node); });
}

} // namespace

void registerBiplotWindows(WindowFactory& factory)
{
    // Biplots of PCA, PCR, PLS and PLS-DA.
    for (int code : {0x20110a, 0x20210e, 0x20a10e, 0x20e10e})
        addBiplotWindow<MdiModelBiPlotBase>(factory, code);
    // Loading weights.
    addBiplotWindow<MdiPLSLoadingWeights>(factory, 0x20a123);
    addBiplotWindow<MdiPLSDALoadingWeights>(factory, 0x20e122);
}
