#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The PCA command. Algorithms: 0 SVD, 1 NIPALS.
class NodeCommandModelPCA : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelPCA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPCA; }

    // The declaration of its parameters (the model commands' common ones).
    static const ParmTable& table();
    // Key of its default record (a CommandModelRecord) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PCA"); }
    // A command with the parameters of the default record "CommandModel_PCA".
    static NodeCommandModelPCA* createDefaultNode(NodeBase* parent);

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(const arma::rowvec& xWeights, const arma::Col<unsigned int>& cvIndex, int maxPC, CV_Type cvType,
                 int fold, int start, PCA::PCA_Algorithm algorithm, CDataPretreat::CenterMethod center,
                 CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCA; }
    NodeModel* createModelNode() const override;
};

} // namespace Interfaces
} // namespace KVB
