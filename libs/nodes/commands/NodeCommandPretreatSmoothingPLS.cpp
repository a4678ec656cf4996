#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothingPLS::NodeCommandPretreatSmoothingPLS(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("PLS Smoothing") : name, parent)
{
}

NodeCommandPretreatSmoothingPLS::NodeCommandPretreatSmoothingPLS(NodeBase* parent)
    : NodeCommandPretreatSmoothingPLS(QString(), parent)
{
}

QString NodeCommandPretreatSmoothingPLS::checkParm(double lambda, int orderDiff)
{
    if (!(lambda > 0.0) || lambda > 1e12)
        return tr("Lambda must lie in (0, 1e12].");
    if (orderDiff < 1 || orderDiff > 10000000)
        return tr("The order of the differences must lie in [1, 10000000].");
    return QString();
}

bool NodeCommandPretreatSmoothingPLS::setParm(double lambda, int orderDiff)
{
    if (!checkParm(lambda, orderDiff).isEmpty())
        return false;
    m_lambda = lambda;
    m_orderDiff = orderDiff;
    return true;
}

NodeCommandPretreatSmoothingPLS* NodeCommandPretreatSmoothingPLS::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingPLS>(defaultKey());
}

void NodeCommandPretreatSmoothingPLS::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatSmoothing::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Lambda"), XMLIO::doubleToText(m_lambda));
    content.setAttribute(QStringLiteral("OrderDiff"), m_orderDiff);
}

void NodeCommandPretreatSmoothingPLS::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatSmoothing::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const double lambda = readDouble(content, QStringLiteral("Lambda"), m_lambda);
    const int orderDiff = NodeContentIO::readInt(content, QStringLiteral("OrderDiff"), m_orderDiff, INT_MIN, INT_MAX);
    const QString why = checkParm(lambda, orderDiff);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatSmoothingPLS: %1").arg(why));
    m_lambda = lambda;
    m_orderDiff = orderDiff;
}

Result NodeCommandPretreatSmoothingPLS::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::WhittakerParameters p;
    p.lambda = m_lambda;
    p.differenceOrder = m_orderDiff;
    const Result r = CDataPretreat::Smoothing_Whittaker(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
