#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_VIP_OPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of VIP of O-PLS models (result node 0x401005).
class MdiVarSel_VIP_OPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_VIP_OPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_VIP_OPLS* varSelPlotNode = nullptr;
};
