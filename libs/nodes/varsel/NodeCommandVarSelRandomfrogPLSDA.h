#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Random Frog with PLS-DA models: getRunTimes steps of the walk from
// getInitVarNum variables, a subset's variables ranked by their regression
// coefficients (getRegcoefSr 0) or selectivity ratios (1). A variable's
// value is its selection probability.
class NodeCommandVarSelRandomfrogPLSDA : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelRandomfrogPLSDA(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Random Frog PLS-DA") : name, parent, VarSelTables::randomFrog())
    {
    }
    explicit NodeCommandVarSelRandomfrogPLSDA(NodeBase* parent) : NodeCommandVarSelRandomfrogPLSDA(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelRandomfrogPLSDA; }

    using NodeCommandVarSel::setParm;
    bool setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC, int startIndex,
                 const arma::Col<unsigned int>& cvIndex, int runTimes, int initVarNum, int regcoefSr,
                 const arma::rowvec& xWeights, const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale);
    int getRunTimes() const { return parms().iterations; }
    int getInitVarNum() const { return parms().initialVariables; }
    int getRegcoefSr() const { return parms().evaluation; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    bool usesCrossValidation() const override { return true; }
};

} // namespace Interfaces
} // namespace KVB
