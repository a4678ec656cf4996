#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UVE_OPLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of UVE with O-PLS-DA models (result node 0x401001).
class MdiVarSel_UVE_OPLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UVE_OPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UVE_OPLSDA* varSelPlotNode = nullptr;
};
