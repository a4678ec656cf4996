#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The PCA-MD command: classification by Mahalanobis distance in the score
// space of a PCA (see PcaMd.h). Needs one Y column of integer class values.
// Algorithms: 0 SVD, 1 NIPALS.
class NodeCommandModelPCAMD : public NodeCommandModel
{
    Q_OBJECT
public:
    explicit NodeCommandModelPCAMD(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelPCAMD; }

    // The declaration of its parameters (the model commands' common ones).
    static const ParmTable& table();
    // Key of its default record (a CommandModelRecord) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_PCAMD"); }
    // A command with the parameters of the default record "CommandModel_PCAMD".
    static NodeCommandModelPCAMD* createDefaultNode(NodeBase* parent);

    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PCA::PCA_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCA; }
    NodeModel* createModelNode() const override;
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
