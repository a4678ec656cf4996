#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the Monte-Carlo UVE methods: Samplings random subsets of the samples, each of Ratio of
// them.
class NodeCommandVarSelMCUVE : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("MC-UVE Methods") : name, parent, VarSelTables::monteCarloUVE())
    {
    }
    explicit NodeCommandVarSelMCUVE(NodeBase* parent) : NodeCommandVarSelMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMCUVE; }

    // The algorithm, the latent variables, the runs (getTimes) and the share
    // of the samples in each (getRatio), the noise variables, the weight rows,
    // the centring and the scaling.
    using NodeCommandVarSel::setParm;
    bool setParm(int algorithm, int maxPC, int times, double ratio, int noiseVarNum, const arma::rowvec& xWeights,
                 const arma::rowvec& yWeights, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    int getTimes() const { return parms().samplings; }
    double getRatio() const { return parms().ratio; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
