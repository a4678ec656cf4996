#pragma once

#include "varsel/MdiVarSelSplotWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_Splot_OPLSDA;
} // namespace Interfaces
} // namespace KVB

// The S-plot result window of the variables chosen on an O-PLS-DA model (result
// node 0x40101b).
class MdiVarSel_Splot_OPLSDA : public MdiVarSelSplotWindow
{
    Q_OBJECT
public:
    MdiVarSel_Splot_OPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_Splot_OPLSDA* varSelPlotNode = nullptr;
};
