#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_MWPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of moving-window PLS (result node 0x401017).
class MdiVarSel_MWPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_MWPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_MWPLS* varSelPlotNode = nullptr;
};
