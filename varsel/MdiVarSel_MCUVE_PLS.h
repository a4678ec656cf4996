#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MCUVE_PLS;
} // namespace Interfaces
} // namespace KVB

// The result window of Monte Carlo UVE with PLS models (result node 0x401012).
class MdiVarSel_MCUVE_PLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MCUVE_PLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MCUVE_PLS* varSelPlotNode = nullptr;
};
