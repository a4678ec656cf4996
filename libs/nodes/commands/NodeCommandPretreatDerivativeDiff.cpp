#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDerivativeDiff::NodeCommandPretreatDerivativeDiff(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Difference Derivative") : name, parent)
{
}

NodeCommandPretreatDerivativeDiff::NodeCommandPretreatDerivativeDiff(NodeBase* parent)
    : NodeCommandPretreatDerivativeDiff(QString(), parent)
{
}

QString NodeCommandPretreatDerivativeDiff::checkParm(int order)
{
    if (order < 1 || order > 10000000)
        return tr("The derivative order must lie in [1, 10000000].");
    return QString();
}

bool NodeCommandPretreatDerivativeDiff::setParm(int order)
{
    if (!checkParm(order).isEmpty())
        return false;
    m_order = order;
    return true;
}

NodeCommandPretreatDerivativeDiff* NodeCommandPretreatDerivativeDiff::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeDiff>(defaultKey());
}

void NodeCommandPretreatDerivativeDiff::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatDerivative::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Order"), m_order);
}

void NodeCommandPretreatDerivativeDiff::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatDerivative::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int order = NodeContentIO::readInt(content, QStringLiteral("Order"), m_order, INT_MIN, INT_MAX);
    const QString why = checkParm(order);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatDerivativeDiff: %1").arg(why));
    m_order = order;
}

Result NodeCommandPretreatDerivativeDiff::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::DifferenceParameters p;
    p.order = m_order;
    const Result r = CDataPretreat::Derivative_Difference(*matrix->getMat(), p, out, &first, ctx);
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
