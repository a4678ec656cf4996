#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Q residuals of the calibration samples: one row per sample, column j for j
// components (column 0: none).
class NodeModelResidualsBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelResidualsBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getResiduals() const { return resultMatrix(QStringLiteral("residuals")); }
    void setResiduals(NodeMatrix* m) { setResultMatrix(QStringLiteral("residuals"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
};

} // namespace Interfaces
} // namespace KVB
