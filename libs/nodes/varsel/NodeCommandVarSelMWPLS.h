#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS: PLS models on windows of getWndSize adjacent variables
// (odd, at least 7), each variable valued by the calibration RMSE of the
// window centred on it; low is good. The stored values hold one row per
// variable: for one y, the RMSE with 1 .. getMaxPC components (the last
// column is judged); for several y (the PLS2 kinds), the RMSE of each y with
// all components and, last, their root mean square.
class NodeCommandVarSelMWPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Moving Window PLS") : name, parent, VarSelTables::movingWindow())
    {
    }
    explicit NodeCommandVarSelMWPLS(NodeBase* parent) : NodeCommandVarSelMWPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLS; }

    // The latent variables, the window (odd, at least 7: false and nothing
    // changed otherwise), the algorithm, the centring and the scaling.
    using NodeCommandVarSel::setParm;
    virtual bool setParm(int maxPC, int windowSize, int algorithm, CDataPretreat::CenterMethod center,
                         CDataPretreat::ScaleMethod scale);
    int getWndSize() const { return parms().windowWidth; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    int maxResponses() const override;
};

} // namespace Interfaces
} // namespace KVB
