#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_SR_PLS;
} // namespace Interfaces
} // namespace KVB

// The result window of the selectivity ratio of PLS models (result node 0x40100d).
class MdiVarSel_SR_PLS : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_SR_PLS(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_SR_PLS* varSelPlotNode = nullptr;
};
