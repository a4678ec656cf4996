#pragma once

#include "varsel/MdiVarSelValueWindow.h"

namespace KVB {
namespace Interfaces {
class NodeVarSelPlot_FisherCoefficient;
} // namespace Interfaces
} // namespace KVB

// The result window of the Fisher ratio (result node 0x401014).
class MdiVarSel_FisherCoefficient : public MdiVarSelValueWindow
{
    Q_OBJECT
public:
    MdiVarSel_FisherCoefficient(QWidget* plotPage, KVB::Interfaces::NodeBase* node);

private:
    KVB::Interfaces::NodeVarSelPlot_FisherCoefficient* varSelPlotNode = nullptr;
};
