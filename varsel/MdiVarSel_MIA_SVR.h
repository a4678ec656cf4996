#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MIA_SVR;
} // namespace Interfaces
} // namespace KVB

// The result window of MIA with support vector regression (result node 0x401016).
class MdiVarSel_MIA_SVR : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MIA_SVR(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MIA_SVR* varSelPlotNode = nullptr;
};
