#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MCUVE_PCR;
} // namespace Interfaces
} // namespace KVB

// The result window of Monte Carlo UVE with PCR models (result node 0x401011).
class MdiVarSel_MCUVE_PCR : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MCUVE_PCR(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MCUVE_PCR* varSelPlotNode = nullptr;
};
