#include "nodes/commands/NodeCommandPretreatMSC.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatMSC::NodeCommandPretreatMSC(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("MSC") : name, parent)
{
}

NodeCommandPretreatMSC::NodeCommandPretreatMSC(NodeBase* parent)
    : NodeCommandPretreatMSC(QString(), parent)
{
}

QString NodeCommandPretreatMSC::checkParm(CDataPretreat::MSCMethod method)
{
    if (int(method) < 0 || int(method) > 2)
        return tr("Unknown MSC method %1.").arg(int(method));
    return QString();
}

bool NodeCommandPretreatMSC::setParm(CDataPretreat::MSCMethod method)
{
    if (!checkParm(method).isEmpty())
        return false;
    m_method = method;
    return true;
}

NodeCommandPretreatMSC* NodeCommandPretreatMSC::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatMSC>(defaultKey());
}

void NodeCommandPretreatMSC::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Method"), int(m_method));
}

void NodeCommandPretreatMSC::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const auto method = CDataPretreat::MSCMethod(NodeContentIO::readInt(content, QStringLiteral("Method"), int(m_method), INT_MIN, INT_MAX));
    const QString why = checkParm(method);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatMSC: %1").arg(why));
    m_method = method;
}

Result NodeCommandPretreatMSC::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::MSCParameters p;
    p.method = m_method;
    const Result r = CDataPretreat::MSC(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
