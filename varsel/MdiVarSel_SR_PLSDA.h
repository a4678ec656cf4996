#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_SR_PLSDA;
} // namespace Interfaces
} // namespace KVB

// The result window of the selectivity ratio of PLS-DA models (result node 0x40100e).
class MdiVarSel_SR_PLSDA : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_SR_PLSDA(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_SR_PLSDA* varSelPlotNode = nullptr;
};
