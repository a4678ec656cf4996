/*
 * Runs the element-wise calculations for a whole family of commands. A derived class passes its
 * operation to the protected constructor, and the shared run applies it; the public constructors
 * make the group node, which has none.
 */
#include "nodes/commands/NodeCommandPretreatCalculate.h"

#include "nodes/matrix/NodeMatrix.h"
#include "algorithms/pretreat/Calculate.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculate::NodeCommandPretreatCalculate(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Calculation") : name, parent)
{
}

NodeCommandPretreatCalculate::NodeCommandPretreatCalculate(NodeBase* parent)
    : NodeCommandPretreatCalculate(QString(), parent)
{
}

// The name is used as given, so the derived class replaces an empty one beforehand.
NodeCommandPretreatCalculate::NodeCommandPretreatCalculate(const QString& name, NodeBase* parent,
                                                           CDataPretreat::CalculateOperation operation)
    : NodeCommandPretreat(name, parent), m_operation(int(operation))
{
}

Result NodeCommandPretreatCalculate::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // The group keeps -1 and leaves the answer to the base class; this must precede the cast to
    // the enum below.
    if (m_operation < 0)
        return NodeCommandPretreat::run(matrix, yNames, ctx);
    arma::mat out;
    const Result r = CDataPretreat::Calculate(*matrix->getMat(), CDataPretreat::CalculateOperation(m_operation),
                                              exponent(), out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
