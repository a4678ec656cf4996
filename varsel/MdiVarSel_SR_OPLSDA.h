#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_SR_OPLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of the selectivity ratio of O-PLS-DA models (result node 0x40100b).
class MdiVarSel_SR_OPLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_SR_OPLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_SR_OPLSDA* varSelPlotNode = nullptr;
};
