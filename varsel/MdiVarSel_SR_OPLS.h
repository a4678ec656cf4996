#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_SR_OPLS;
} // namespace Interfaces
} // namespace KVB

// The result window of the selectivity ratio of O-PLS models (result node 0x40100a).
class MdiVarSel_SR_OPLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_SR_OPLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_SR_OPLS* varSelPlotNode = nullptr;
};
