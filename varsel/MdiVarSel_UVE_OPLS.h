#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UVE_OPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of UVE with O-PLS models (result node 0x401000).
class MdiVarSel_UVE_OPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UVE_OPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UVE_OPLS* varSelPlotNode = nullptr;
};
