#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UVE_PLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of UVE with PLS-DA models (result node 0x401004).
class MdiVarSel_UVE_PLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UVE_PLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UVE_PLSDA* varSelPlotNode = nullptr;
};
