#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_RandomFrogPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of Random Frog with PLS models (result node 0x401018).
class MdiVarSel_RandomFrogPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_RandomFrogPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_RandomFrogPLS* varSelPlotNode = nullptr;
};
