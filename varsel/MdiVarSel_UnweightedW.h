#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UnweightedW;
} // namespace Interfaces
} // namespace KVB

// The result window of the unweighted loading weights (result node 0x40101c).
class MdiVarSel_UnweightedW : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UnweightedW(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UnweightedW* varSelPlotNode = nullptr;
};
