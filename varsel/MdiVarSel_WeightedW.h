#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_WeightedW;
} // namespace Interfaces
} // namespace KVB

// The result window of the weighted loading weights (result node 0x40101d).
class MdiVarSel_WeightedW : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_WeightedW(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_WeightedW* varSelPlotNode = nullptr;
};
