#include "nodes/commands/NodeCommandPretreatNoise.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Noise.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNoise::NodeCommandPretreatNoise(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Noise") : name, parent)
{
}

NodeCommandPretreatNoise::NodeCommandPretreatNoise(NodeBase* parent)
    : NodeCommandPretreatNoise(QString(), parent)
{
}

QString NodeCommandPretreatNoise::checkParm(double noiseLevel, double std)
{
    if (!(noiseLevel >= 0.0 && noiseLevel <= 1.0))
        return tr("The noise level must lie in [0, 1] (0 to 100 %).");
    if (!(std >= 0.0 && std <= 10000000))
        return tr("The standard deviation must lie in [0, 10000000].");
    return QString();
}

bool NodeCommandPretreatNoise::setParm(double noiseLevel, double std)
{
    if (!checkParm(noiseLevel, std).isEmpty())
        return false;
    m_noiseLevel = noiseLevel;
    m_std = std;
    return true;
}

NodeCommandPretreatNoise* NodeCommandPretreatNoise::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatNoise>(defaultKey());
}

void NodeCommandPretreatNoise::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("NoiseLevel"), XMLIO::doubleToText(m_noiseLevel));
    content.setAttribute(QStringLiteral("Std"), XMLIO::doubleToText(m_std));
}

void NodeCommandPretreatNoise::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const double noiseLevel = readDouble(content, QStringLiteral("NoiseLevel"), m_noiseLevel);
    const double std = readDouble(content, QStringLiteral("Std"), m_std);
    const QString why = checkParm(noiseLevel, std);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatNoise: %1").arg(why));
    m_noiseLevel = noiseLevel;
    m_std = std;
}

Result NodeCommandPretreatNoise::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::NoiseParameters p;
    p.level = m_noiseLevel;
    p.standardDeviation = m_std;
    const Result r = CDataPretreat::AddNoise(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
