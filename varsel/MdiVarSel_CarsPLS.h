#pragma once

#include "varsel/MdiVarSelDirectWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_CarsPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of CARS with PLS models (result node 0x40101e).
class MdiVarSel_CarsPLS : public MdiVarSelDirectWindow
{
    Q_OBJECT
public:
    MdiVarSel_CarsPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_CarsPLS* varSelPlotNode = nullptr;
};
