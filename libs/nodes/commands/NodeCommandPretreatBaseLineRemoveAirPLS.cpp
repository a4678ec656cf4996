#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatBaseLineRemoveAirPLS::NodeCommandPretreatBaseLineRemoveAirPLS(const QString& name, NodeBase* parent)
    : NodeCommandPretreatBaseLineRemove(name.isEmpty() ? tr("airPLS") : name, parent)
{
}

NodeCommandPretreatBaseLineRemoveAirPLS::NodeCommandPretreatBaseLineRemoveAirPLS(NodeBase* parent)
    : NodeCommandPretreatBaseLineRemoveAirPLS(QString(), parent)
{
}

QString NodeCommandPretreatBaseLineRemoveAirPLS::checkParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter)
{
    if (!(lambda > 0.0) || lambda > 1e12)
        return tr("Lambda must lie in (0, 1e12].");
    if (!(wep >= 0.0 && wep < 0.5))
        return tr("WEP must lie in [0, 0.5).");
    if (!(dp >= 0.0 && dp <= 1.0))
        return tr("DP must lie in [0, 1].");
    if (orderDiff < 1 || orderDiff > 9)
        return tr("The order of the differences must lie in [1, 9].");
    if (!(noise >= 0.0 && noise <= 1.0))
        return tr("The noise level must lie in [0, 1].");
    if (maxIter < 1 || maxIter > 10000000)
        return tr("The maximum number of iterations must lie in [1, 10000000].");
    return QString();
}

bool NodeCommandPretreatBaseLineRemoveAirPLS::setParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter)
{
    if (!checkParm(lambda, wep, dp, orderDiff, noise, maxIter).isEmpty())
        return false;
    m_lambda = lambda;
    m_wep = wep;
    m_dp = dp;
    m_orderDiff = orderDiff;
    m_noise = noise;
    m_maxIter = maxIter;
    return true;
}

NodeCommandPretreatBaseLineRemoveAirPLS* NodeCommandPretreatBaseLineRemoveAirPLS::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatBaseLineRemoveAirPLS>(defaultKey());
}

void NodeCommandPretreatBaseLineRemoveAirPLS::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatBaseLineRemove::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Lambda"), XMLIO::doubleToText(m_lambda));
    content.setAttribute(QStringLiteral("WEP"), XMLIO::doubleToText(m_wep));
    content.setAttribute(QStringLiteral("DP"), XMLIO::doubleToText(m_dp));
    content.setAttribute(QStringLiteral("OrderDiff"), m_orderDiff);
    content.setAttribute(QStringLiteral("Noise"), XMLIO::doubleToText(m_noise));
    content.setAttribute(QStringLiteral("MaxIter"), m_maxIter);
}

void NodeCommandPretreatBaseLineRemoveAirPLS::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatBaseLineRemove::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const double lambda = readDouble(content, QStringLiteral("Lambda"), m_lambda);
    const double wep = readDouble(content, QStringLiteral("WEP"), m_wep);
    const double dp = readDouble(content, QStringLiteral("DP"), m_dp);
    const int orderDiff = NodeContentIO::readInt(content, QStringLiteral("OrderDiff"), m_orderDiff, INT_MIN, INT_MAX);
    const double noise = readDouble(content, QStringLiteral("Noise"), m_noise);
    const int maxIter = NodeContentIO::readInt(content, QStringLiteral("MaxIter"), m_maxIter, INT_MIN, INT_MAX);
    const QString why = checkParm(lambda, wep, dp, orderDiff, noise, maxIter);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatBaseLineRemoveAirPLS: %1").arg(why));
    m_lambda = lambda;
    m_wep = wep;
    m_dp = dp;
    m_orderDiff = orderDiff;
    m_noise = noise;
    m_maxIter = maxIter;
}

Result NodeCommandPretreatBaseLineRemoveAirPLS::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const arma::mat& X = *matrix->getMat();
    arma::mat baseline;
    // One spectrum per row (dimension 1); the result is x - z.
    const Result r = CDataPretreat::BaseLine_airPls(X, baseline, m_lambda, m_wep, m_dp, m_orderDiff, m_noise,
                                                    m_maxIter, 1, ctx);
    if (r != ResultOk)
        return r;
    arma::mat out = X - baseline;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
