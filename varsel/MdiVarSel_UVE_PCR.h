#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UVE_PCR;
} // namespace Interfaces
} // namespace KVB

// The result window of UVE with PCR models (result node 0x401002).
class MdiVarSel_UVE_PCR : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UVE_PCR(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UVE_PCR* varSelPlotNode = nullptr;
};
