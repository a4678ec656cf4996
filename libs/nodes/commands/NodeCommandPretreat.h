#pragma once

#include <armadillo>

#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "algorithms/pretreat/ComputeContext.h"

namespace KVB {
namespace Interfaces {

// Base of the pretreatment commands, and the folder of the method catalogue
// that holds them. Apply2Matrix runs the subclass's computation on a copy of
// the values and writes the result back only when it succeeded: a failed run
// (bad parameters for this data, cancel, an exception) leaves the matrix
// untouched and reports why. The result keeps the matrix's name; rows and
// columns that stand for the same sample or variable keep their GUIDs,
// names, X and Y.
class NodeCommandPretreat : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandPretreat(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreat(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreat; }

    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) final;

protected:
    // The method on matrix (non-empty); on failure the reason goes to
    // ctx.message and the matrix must be unchanged. The base has no method.
    virtual Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx);
    // Replaces the values of matrix by values of the same shape.
    static Result writeSameShape(NodeMatrix* matrix, arma::mat&& values, const ComputeContext& ctx);
};

} // namespace Interfaces
} // namespace KVB
