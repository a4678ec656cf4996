#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_VIP_PCR;
} // namespace Interfaces
} // namespace KVB

// The result window of VIP of PCR models (result node 0x401007).
class MdiVarSel_VIP_PCR : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_VIP_PCR(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_VIP_PCR* varSelPlotNode = nullptr;
};
