#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include <armadillo>

namespace KVB {
namespace Interfaces {

// Group of the derivative methods; only one of them may join a batch.
class NodeCommandPretreatDerivative : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivative(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivative(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivative; }

protected:
    // Writes a derivative that kept only the input columns firstColumn ..
    // firstColumn + values.n_cols - 1: those columns keep their GUIDs, labels
    // and X values; rows, names and Y are unchanged.
    static Result writeColumnRange(NodeMatrix* matrix, arma::mat&& values, int firstColumn, const ComputeContext& ctx);

};

} // namespace Interfaces
} // namespace KVB
