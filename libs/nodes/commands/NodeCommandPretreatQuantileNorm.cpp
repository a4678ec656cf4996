#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatQuantileNorm::NodeCommandPretreatQuantileNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Quantile Normalization") : name, parent)
{
}

NodeCommandPretreatQuantileNorm::NodeCommandPretreatQuantileNorm(NodeBase* parent)
    : NodeCommandPretreatQuantileNorm(QString(), parent)
{
}

QString NodeCommandPretreatQuantileNorm::checkParm(CDataPretreat::QuantileNormMethod method)
{
    if (int(method) < 1 || int(method) > 2)
        return tr("Unknown quantile normalisation method %1.").arg(int(method));
    return QString();
}

bool NodeCommandPretreatQuantileNorm::setParm(CDataPretreat::QuantileNormMethod method)
{
    if (!checkParm(method).isEmpty())
        return false;
    m_method = method;
    return true;
}

NodeCommandPretreatQuantileNorm* NodeCommandPretreatQuantileNorm::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatQuantileNorm>(defaultKey());
}

void NodeCommandPretreatQuantileNorm::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Method"), int(m_method));
}

void NodeCommandPretreatQuantileNorm::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const auto method = CDataPretreat::QuantileNormMethod(NodeContentIO::readInt(content, QStringLiteral("Method"), int(m_method), INT_MIN, INT_MAX));
    const QString why = checkParm(method);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatQuantileNorm: %1").arg(why));
    m_method = method;
}

Result NodeCommandPretreatQuantileNorm::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::QuantileNormParameters p;
    p.method = m_method;
    const Result r = CDataPretreat::QuantileNorm(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
