/*
 * Adds artificial noise to a matrix, with a share that follows the signal and a constant share.
 * The two settings are declared in the table, bound to m_parms by the constructor and copied into
 * the computation's parameters by run(). The noisy data go into a separate matrix first, so a
 * failed computation leaves the input as it was.
 */
#include "nodes/commands/NodeCommandPretreatNoise.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Noise.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandPretreatNoise::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // The level is a fraction, not a percentage: the default 0.01 means 1 %, and entering 3 for 3
    // % falls outside the range. Std defaults to 0, which leaves just the proportional share.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatNoise"),
                             {F::field<&P::noiseLevel>("NoiseLevel", 0, 1, 0.01),
                              F::field<&P::std>("Std", 0, 10000000, 0.0)});
    return t;
}

NodeCommandPretreatNoise::NodeCommandPretreatNoise(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Noise") : name, parent)
{
    declareParms(table(), &m_parms);
}

NodeCommandPretreatNoise::NodeCommandPretreatNoise(NodeBase* parent)
    : NodeCommandPretreatNoise(QString(), parent)
{
}

bool NodeCommandPretreatNoise::setParm(double noiseLevel, double std)
{
    Parms p = m_parms;
    p.noiseLevel = noiseLevel;
    p.std = std;
    return setParms(p);
}

NodeCommandPretreatNoise* NodeCommandPretreatNoise::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatNoise>(defaultKey());
}

Result NodeCommandPretreatNoise::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::NoiseParameters p;
    p.level = m_parms.noiseLevel;
    p.standardDeviation = m_parms.std;
    const Result r = CDataPretreat::AddNoise(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

} // namespace Interfaces
} // namespace KVB
