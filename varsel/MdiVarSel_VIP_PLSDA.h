#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_VIP_PLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of VIP of PLS-DA models (result node 0x401009).
class MdiVarSel_VIP_PLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_VIP_PLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_VIP_PLSDA* varSelPlotNode = nullptr;
};
