#include "nodes/commands/NodeCommandPretreatCalculatePow.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include <cmath>

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculatePow::NodeCommandPretreatCalculatePow(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Pow") : name, parent, CDataPretreat::CalculatePow)
{
}

NodeCommandPretreatCalculatePow::NodeCommandPretreatCalculatePow(NodeBase* parent)
    : NodeCommandPretreatCalculatePow(QString(), parent)
{
}

QString NodeCommandPretreatCalculatePow::checkParm(double exponent)
{
    if (!std::isfinite(exponent))
        return tr("The exponent must be a finite number.");
    return QString();
}

bool NodeCommandPretreatCalculatePow::setParm(double exponent)
{
    if (!checkParm(exponent).isEmpty())
        return false;
    m_exponent = exponent;
    return true;
}

NodeCommandPretreatCalculatePow* NodeCommandPretreatCalculatePow::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatCalculatePow>(defaultKey());
}

void NodeCommandPretreatCalculatePow::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatCalculate::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Exponent"), XMLIO::doubleToText(m_exponent));
}

void NodeCommandPretreatCalculatePow::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatCalculate::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const double exponent = readDouble(content, QStringLiteral("Exponent"), m_exponent);
    const QString why = checkParm(exponent);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatCalculatePow: %1").arg(why));
    m_exponent = exponent;
}


} // namespace Interfaces
} // namespace KVB
