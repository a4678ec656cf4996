#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MCUVE_PLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of Monte Carlo UVE with PLS-DA models (result node 0x401013).
class MdiVarSel_MCUVE_PLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MCUVE_PLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MCUVE_PLSDA* varSelPlotNode = nullptr;
};
