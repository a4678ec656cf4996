#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPlsDaBase.h"
#include "nodes/models/NodeCommandModelWith.h"

namespace KVB {
namespace Interfaces {

// PLS2 discriminant analysis. Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
class NodeCommandModelPLS2DA : public NodeCommandModelWith<NoOwnParms, NodeCommandModelPlsDaBase>
{
    Q_OBJECT
public:
    explicit NodeCommandModelPLS2DA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPLS2DA; }

    static const ParmTable& table();
    // Key of its default record (a CommandModel_PLSDA) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PLS2DA"); }
    // A command with the parameters of the default record "CommandModel_PLS2DA".
    static NodeCommandModelPLS2DA* createDefaultNode(NodeBase* parent);

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PLS2::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    Result fit(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params,
               PLSDA::PlsDaResult& result) const override;
    NodeModelPlsDaBase* newModel() const override;
};

} // namespace Interfaces
} // namespace KVB
