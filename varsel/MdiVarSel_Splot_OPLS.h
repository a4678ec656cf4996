#pragma once

#include "varsel/MdiVarSelSplotWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_Splot_OPLS;
} // namespace Interfaces
} // namespace KVB

// The S-plot result window of the variables chosen on an O-PLS model (result
// node 0x40101a).
class MdiVarSel_Splot_OPLS : public MdiVarSelSplotWindow
{
    Q_OBJECT
public:
    MdiVarSel_Splot_OPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_Splot_OPLS* varSelPlotNode = nullptr;
};
