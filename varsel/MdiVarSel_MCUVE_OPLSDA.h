#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MCUVE_OPLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of Monte Carlo UVE with O-PLS-DA models (result node 0x401010).
class MdiVarSel_MCUVE_OPLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MCUVE_OPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MCUVE_OPLSDA* varSelPlotNode = nullptr;
};
