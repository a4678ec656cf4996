#include "nodes/commands/NodeCommandPretreatCenterScale.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/CenterScale.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCenterScale::NodeCommandPretreatCenterScale(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Center and Scale") : name, parent)
{
}

NodeCommandPretreatCenterScale::NodeCommandPretreatCenterScale(NodeBase* parent)
    : NodeCommandPretreatCenterScale(QString(), parent)
{
}

QString NodeCommandPretreatCenterScale::checkParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    if (int(center) < -1 || int(center) > 2)
        return tr("Unknown centring method %1.").arg(int(center));
    if (int(scale) < -1 || int(scale) > 4)
        return tr("Unknown scaling method %1.").arg(int(scale));
    return QString();
}

bool NodeCommandPretreatCenterScale::setParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    if (!checkParm(center, scale).isEmpty())
        return false;
    m_center = center;
    m_scale = scale;
    return true;
}

NodeCommandPretreatCenterScale* NodeCommandPretreatCenterScale::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatCenterScale>(defaultKey());
}

void NodeCommandPretreatCenterScale::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Center"), int(m_center));
    content.setAttribute(QStringLiteral("Scale"), int(m_scale));
}

void NodeCommandPretreatCenterScale::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const auto center = CDataPretreat::CenterMethod(NodeContentIO::readInt(content, QStringLiteral("Center"), int(m_center), INT_MIN, INT_MAX));
    const auto scale = CDataPretreat::ScaleMethod(NodeContentIO::readInt(content, QStringLiteral("Scale"), int(m_scale), INT_MIN, INT_MAX));
    const QString why = checkParm(center, scale);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatCenterScale: %1").arg(why));
    m_center = center;
    m_scale = scale;
}

Result NodeCommandPretreatCenterScale::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::CenterScaleParameters p;
    p.center = m_center;
    p.scale = m_scale;
    const Result r = CDataPretreat::CenterScale(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
