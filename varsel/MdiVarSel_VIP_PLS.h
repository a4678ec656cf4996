#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_VIP_PLS;
} // namespace Interfaces
} // namespace KVB

// The result window of VIP of PLS models (result node 0x401008).
class MdiVarSel_VIP_PLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_VIP_PLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_VIP_PLS* varSelPlotNode = nullptr;
};
