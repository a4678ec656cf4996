#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDerivativeGap::NodeCommandPretreatDerivativeGap(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Gap Derivative") : name, parent)
{
}

NodeCommandPretreatDerivativeGap::NodeCommandPretreatDerivativeGap(NodeBase* parent)
    : NodeCommandPretreatDerivativeGap(QString(), parent)
{
}

QString NodeCommandPretreatDerivativeGap::checkParm(int gap, int order)
{
    if (gap < 1 || gap > 10000000)
        return tr("The gap size must lie in [1, 10000000].");
    if (order < 1 || order > 4)
        return tr("The derivative order must lie in [1, 4].");
    return QString();
}

bool NodeCommandPretreatDerivativeGap::setParm(int gap, int order)
{
    if (!checkParm(gap, order).isEmpty())
        return false;
    m_gap = gap;
    m_order = order;
    return true;
}

NodeCommandPretreatDerivativeGap* NodeCommandPretreatDerivativeGap::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeGap>(defaultKey());
}

void NodeCommandPretreatDerivativeGap::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatDerivative::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Gap"), m_gap);
    content.setAttribute(QStringLiteral("Order"), m_order);
}

void NodeCommandPretreatDerivativeGap::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatDerivative::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int gap = NodeContentIO::readInt(content, QStringLiteral("Gap"), m_gap, INT_MIN, INT_MAX);
    const int order = NodeContentIO::readInt(content, QStringLiteral("Order"), m_order, INT_MIN, INT_MAX);
    const QString why = checkParm(gap, order);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatDerivativeGap: %1").arg(why));
    m_gap = gap;
    m_order = order;
}

Result NodeCommandPretreatDerivativeGap::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::GapParameters p;
    p.gap = m_gap;
    p.derivativeOrder = m_order;
    const Result r = CDataPretreat::Derivative_Gap(*matrix->getMat(), p, out, &first, ctx);
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
