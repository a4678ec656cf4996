#pragma once

#include "varsel/MdiVarSelDirectWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_StepMLR;
} // namespace Interfaces
} // namespace KVB

// The result window of stepwise MLR (result node 0x40101f).
class MdiVarSel_StepMLR : public MdiVarSelDirectWindow
{
    Q_OBJECT
public:
    MdiVarSel_StepMLR(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_StepMLR* varSelPlotNode = nullptr;
};
