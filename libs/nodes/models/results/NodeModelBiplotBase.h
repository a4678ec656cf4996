#pragma once

#include "NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// Scores and loadings in one plot: the score matrix (one row per sample) and
// the loading matrix (one row per component, one column per variable).
class NodeModelBiplotBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelBiplotBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getScores() const { return resultMatrix(QStringLiteral("scores")); }
    void setScores(NodeMatrix* m) { setResultMatrix(QStringLiteral("scores"), m); }
    NodeMatrix* getLoadings() const { return resultMatrix(QStringLiteral("loadings")); }
    void setLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("loadings"), m); }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }
};

} // namespace Interfaces
} // namespace KVB
