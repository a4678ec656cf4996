#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MCUVE_OPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of Monte Carlo UVE with O-PLS models (result node 0x40100f).
class MdiVarSel_MCUVE_OPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MCUVE_OPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MCUVE_OPLS* varSelPlotNode = nullptr;
};
