#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_VIP_OPLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of VIP of O-PLS-DA models (result node 0x401006).
class MdiVarSel_VIP_OPLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_VIP_OPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_VIP_OPLSDA* varSelPlotNode = nullptr;
};
