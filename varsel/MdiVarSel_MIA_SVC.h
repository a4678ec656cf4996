#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MIA_SVC;
} // namespace Interfaces
} // namespace KVB

// The result window of MIA with support vector classification (result node 0x401015).
class MdiVarSel_MIA_SVC : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MIA_SVC(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MIA_SVC* varSelPlotNode = nullptr;
};
