#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_UVE_PLS;
} // namespace Interfaces
} // namespace KVB

// The result window of UVE with PLS models (result node 0x401003).
class MdiVarSel_UVE_PLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_UVE_PLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_UVE_PLS* varSelPlotNode = nullptr;
};
