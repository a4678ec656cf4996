#pragma once

#include "algorithms/models/ModelCodes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelOPLS.h"

namespace KVB {
namespace Interfaces {

// Orthogonal PLS discriminant analysis with OrthogonalPC orthogonal
// components. Algorithms: 0 SIMPLS, 1 NIPALS, 2 kernel PLS.
class NodeCommandModelOPLSDA : public NodeCommandModelWith<OplsParms>
{
    Q_OBJECT
public:
    explicit NodeCommandModelOPLSDA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelOPLSDA; }

    static const ParmTable& table();
    // Key of its default record (a CommandModel_OPLSDA) in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandModel_OPLSDA"); }
    // A command with the parameters of the default record "CommandModel_OPLSDA".
    static NodeCommandModelOPLSDA* createDefaultNode(NodeBase* parent);

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old ones and returns false.
    bool setParm(PLS1::PLS_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold, int maxPC, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);

protected:
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
