#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_RandomFrogPLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of Random Frog with PLS-DA models (result node 0x401019).
class MdiVarSel_RandomFrogPLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_RandomFrogPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_RandomFrogPLSDA* varSelPlotNode = nullptr;
};
