#pragma once

#include <cmath>

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Competitive adaptive reweighted sampling with PLS models: getMaxRunTimes
// sampling runs, each calibrated on all samples or, with getRandSampling, on
// getRatio of them drawn at random. The method chooses its variables itself
// (the subset of the lowest RMSECV); the threshold is not used and is kept
// at 0, whatever a caller passes, so that a command holds the same values
// whichever way it was filled.
class NodeCommandVarSelCarsPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelCarsPLS(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("CARS-PLS") : name, parent, VarSelTables::cars())
    {
    }
    explicit NodeCommandVarSelCarsPLS(NodeBase* parent) : NodeCommandVarSelCarsPLS(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelCarsPLS; }

    // The maximum count and the forced lists; the threshold must be finite
    // and is otherwise ignored.
    bool setParm0(double threshold, int maxVarNum, const arma::Col<unsigned int>& forcedIn,
                  const arma::Col<unsigned int>& forcedOut) override
    {
        return std::isfinite(threshold) && NodeCommandVarSel::setParm0(0.0, maxVarNum, forcedIn, forcedOut);
    }

    using NodeCommandVarSel::setParm;
    bool setParm(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC, int startIndex,
                 const arma::Col<unsigned int>& cvIndex, int maxRunTimes, bool randSampling, double ratio,
                 const arma::rowvec& xWeights, const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale);
    int getMaxRunTimes() const { return parms().samplings; }
    bool getRandSampling() const { return parms().randSampling; }
    double getRatio() const { return parms().ratio; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    bool usesCrossValidation() const override { return true; }
};

} // namespace Interfaces
} // namespace KVB
