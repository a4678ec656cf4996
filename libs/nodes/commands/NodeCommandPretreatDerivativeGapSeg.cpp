#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDerivativeGapSeg::NodeCommandPretreatDerivativeGapSeg(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Gap-Segment Derivative") : name, parent)
{
}

NodeCommandPretreatDerivativeGapSeg::NodeCommandPretreatDerivativeGapSeg(NodeBase* parent)
    : NodeCommandPretreatDerivativeGapSeg(QString(), parent)
{
}

QString NodeCommandPretreatDerivativeGapSeg::checkParm(int segment, int gap, int order)
{
    if (segment < 1 || segment > 10000000)
        return tr("The segment size must lie in [1, 10000000].");
    if (gap < 1 || gap > 10000000)
        return tr("The gap size must lie in [1, 10000000].");
    if (order < 1 || order > 4)
        return tr("The derivative order must lie in [1, 4].");
    return QString();
}

bool NodeCommandPretreatDerivativeGapSeg::setParm(int segment, int gap, int order)
{
    if (!checkParm(segment, gap, order).isEmpty())
        return false;
    m_segment = segment;
    m_gap = gap;
    m_order = order;
    return true;
}

NodeCommandPretreatDerivativeGapSeg* NodeCommandPretreatDerivativeGapSeg::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeGapSeg>(defaultKey());
}

void NodeCommandPretreatDerivativeGapSeg::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatDerivative::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Segment"), m_segment);
    content.setAttribute(QStringLiteral("Gap"), m_gap);
    content.setAttribute(QStringLiteral("Order"), m_order);
}

void NodeCommandPretreatDerivativeGapSeg::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatDerivative::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int segment = NodeContentIO::readInt(content, QStringLiteral("Segment"), m_segment, INT_MIN, INT_MAX);
    const int gap = NodeContentIO::readInt(content, QStringLiteral("Gap"), m_gap, INT_MIN, INT_MAX);
    const int order = NodeContentIO::readInt(content, QStringLiteral("Order"), m_order, INT_MIN, INT_MAX);
    const QString why = checkParm(segment, gap, order);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatDerivativeGapSeg: %1").arg(why));
    m_segment = segment;
    m_gap = gap;
    m_order = order;
}

Result NodeCommandPretreatDerivativeGapSeg::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    int first = 0;
    CDataPretreat::GapSegmentParameters p;
    p.segment = m_segment;
    p.gap = m_gap;
    p.derivativeOrder = m_order;
    const Result r = CDataPretreat::Derivative_GapSegment(*matrix->getMat(), p, out, &first, ctx);
    if (r != ResultOk)
        return r;
    return writeColumnRange(matrix, std::move(out), first, ctx);
}


} // namespace Interfaces
} // namespace KVB
