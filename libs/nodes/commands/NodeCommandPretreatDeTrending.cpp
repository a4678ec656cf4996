#include "nodes/commands/NodeCommandPretreatDeTrending.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Baseline.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDeTrending::NodeCommandPretreatDeTrending(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("DeTrending") : name, parent)
{
}

NodeCommandPretreatDeTrending::NodeCommandPretreatDeTrending(NodeBase* parent)
    : NodeCommandPretreatDeTrending(QString(), parent)
{
}

QString NodeCommandPretreatDeTrending::checkParm(int polyOrder)
{
    if (polyOrder < 0 || polyOrder > 10000000)
        return tr("The polynomial order must lie in [0, 10000000].");
    return QString();
}

bool NodeCommandPretreatDeTrending::setParm(int polyOrder)
{
    if (!checkParm(polyOrder).isEmpty())
        return false;
    m_polyOrder = polyOrder;
    return true;
}

NodeCommandPretreatDeTrending* NodeCommandPretreatDeTrending::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDeTrending>(defaultKey());
}

void NodeCommandPretreatDeTrending::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("PolyOrder"), m_polyOrder);
}

void NodeCommandPretreatDeTrending::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int polyOrder = NodeContentIO::readInt(content, QStringLiteral("PolyOrder"), m_polyOrder, INT_MIN, INT_MAX);
    const QString why = checkParm(polyOrder);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatDeTrending: %1").arg(why));
    m_polyOrder = polyOrder;
}

Result NodeCommandPretreatDeTrending::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::DeTrendingParameters p;
    p.polynomialOrder = m_polyOrder;
    const Result r = CDataPretreat::DeTrending(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
