#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the uninformative variable elimination (UVE) methods: noise variables of tiny amplitude
// appended to the data (NoiseCount, 0 for as many as there are variables).
class NodeCommandVarSelUVE : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("UVE Methods") : name, parent, VarSelTables::uve())
    {
    }
    explicit NodeCommandVarSelUVE(NodeBase* parent) : NodeCommandVarSelUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelUVE; }

    // The algorithm (PLS or, for PCR, PCR code), the cross-validation
    // (kind, y order, segments, starting sample, custom segment vector), the
    // latent variables, the noise variables (getNoisVarNum), the weight rows
    // and the centring and scaling.
    using NodeCommandVarSel::setParm;
    bool setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC, int startIndex,
                 const arma::Col<unsigned int>& cvIndex, int noiseVarNum, const arma::rowvec& xWeights,
                 const arma::rowvec& yWeights, CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    bool usesCrossValidation() const override { return true; }
    int maxResponses() const override;
};

} // namespace Interfaces
} // namespace KVB
