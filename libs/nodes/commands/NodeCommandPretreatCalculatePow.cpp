/*
 * Adds one parameter, the exponent, to the shared calculation base. The table describes it, the
 * constructor registers m_parms under that description, and changes pass through takeParms before
 * they reach m_parms.
 */
#include "nodes/commands/NodeCommandPretreatCalculatePow.h"

#include <limits>

#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatCalculatePow::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinite bounds put no limit on the exponent's size; the declared default 2.0 squares a
    // value, so 3 gives 9.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatCalculatePow"),
                             {F::field<&P::exponent>("Exponent", -inf, inf, 2.0)});
    return t;
}

NodeCommandPretreatCalculatePow::NodeCommandPretreatCalculatePow(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Pow") : name, parent, CDataPretreat::CalculatePow)
{
    // Done in the body because m_parms is initialised only after the base constructor has
    // finished.
    declareParms(table(), &m_parms);
}

NodeCommandPretreatCalculatePow::NodeCommandPretreatCalculatePow(NodeBase* parent)
    : NodeCommandPretreatCalculatePow(QString(), parent)
{
}

bool NodeCommandPretreatCalculatePow::setParm(double exponent)
{
    // Editing a copy leaves the current exponent in place if the new one is refused.
    Parms p = m_parms;
    p.exponent = exponent;
    return setParms(p);
}

NodeCommandPretreatCalculatePow* NodeCommandPretreatCalculatePow::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatCalculatePow>(defaultKey());
}

} // namespace Interfaces
} // namespace KVB
