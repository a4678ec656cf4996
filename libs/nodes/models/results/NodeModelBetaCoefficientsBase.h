#pragma once

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Regression coefficients: row nY·c + j for response j and c + 1 components,
// one column per X variable and the intercept last.
class NodeModelBetaCoefficientsBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelBetaCoefficientsBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getCoefficients() const { return resultMatrix(QStringLiteral("coefficients")); }
    void setCoefficients(NodeMatrix* m) { setResultMatrix(QStringLiteral("coefficients"), m); }
    NodeMatrix* getYNameMatrix() const { return resultMatrix(QStringLiteral("yNameMatrix")); }
    void setYNameMatrix(NodeMatrix* m) { setResultMatrix(QStringLiteral("yNameMatrix"), m); }

    // View state.
    int getComponentIndex() const { return viewState(QStringLiteral("component"), 0); }
    void setComponentIndex(int v) { setViewState(QStringLiteral("component"), v); }
    int getYIndex() const { return viewState(QStringLiteral("yIndex"), 0); }
    void setYIndex(int v) { setViewState(QStringLiteral("yIndex"), v); }
};

} // namespace Interfaces
} // namespace KVB
