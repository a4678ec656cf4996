#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variables chosen in the S-plot of an OPLS-DA model (one orthogonal component).
class NodeCommandVarSelOplsDASPlot : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOplsDASPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("S-Plot OPLS-DA") : name, parent, VarSelTables::model())
    {
    }
    explicit NodeCommandVarSelOplsDASPlot(NodeBase* parent) : NodeCommandVarSelOplsDASPlot(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOplsDASPlot; }

    // The algorithm, the latent variables, the weight rows (the discriminant
    // kinds take no y weights), the centring and the scaling.
    using NodeCommandVarSel::setParm;
    bool setParm(int algorithm, int maxPC, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
    {
        return setModelParm(algorithm, maxPC, xWeights, yWeights, center, scale);
    }
    bool setParm(int algorithm, int maxPC, const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale)
    {
        return setModelParm(algorithm, maxPC, xWeights, arma::rowvec(), center, scale);
    }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
