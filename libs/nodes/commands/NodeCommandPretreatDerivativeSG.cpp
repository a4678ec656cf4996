#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatDerivativeSG::NodeCommandPretreatDerivativeSG(const QString& name, NodeBase* parent)
    : NodeCommandPretreatDerivative(name.isEmpty() ? tr("Savitzky-Golay Derivative") : name, parent)
{
}

NodeCommandPretreatDerivativeSG::NodeCommandPretreatDerivativeSG(NodeBase* parent)
    : NodeCommandPretreatDerivativeSG(QString(), parent)
{
}

QString NodeCommandPretreatDerivativeSG::checkParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder)
{
    if (leftWnd < 1 || leftWnd > 10000000 || rightWnd < 1 || rightWnd > 10000000)
        return tr("The window sizes must lie in [1, 10000000].");
    if (polyOrder < 1 || polyOrder > leftWnd + rightWnd - 1)
        return tr("The polynomial order must lie in [1, %1] (left + right window - 1).").arg(leftWnd + rightWnd - 1);
    if (derivOrder < 1 || derivOrder > polyOrder)
        return tr("The derivative order must lie in [1, %1] (the polynomial order).").arg(polyOrder);
    return QString();
}

bool NodeCommandPretreatDerivativeSG::setParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder)
{
    if (!checkParm(leftWnd, rightWnd, polyOrder, derivOrder).isEmpty())
        return false;
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_polyOrder = polyOrder;
    m_derivOrder = derivOrder;
    return true;
}

NodeCommandPretreatDerivativeSG* NodeCommandPretreatDerivativeSG::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatDerivativeSG>(defaultKey());
}

void NodeCommandPretreatDerivativeSG::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatDerivative::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("LeftWnd"), m_leftWnd);
    content.setAttribute(QStringLiteral("RightWnd"), m_rightWnd);
    content.setAttribute(QStringLiteral("PolyOrder"), m_polyOrder);
    content.setAttribute(QStringLiteral("DerivOrder"), m_derivOrder);
}

void NodeCommandPretreatDerivativeSG::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatDerivative::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int leftWnd = NodeContentIO::readInt(content, QStringLiteral("LeftWnd"), m_leftWnd, INT_MIN, INT_MAX);
    const int rightWnd = NodeContentIO::readInt(content, QStringLiteral("RightWnd"), m_rightWnd, INT_MIN, INT_MAX);
    const int polyOrder = NodeContentIO::readInt(content, QStringLiteral("PolyOrder"), m_polyOrder, INT_MIN, INT_MAX);
    const int derivOrder = NodeContentIO::readInt(content, QStringLiteral("DerivOrder"), m_derivOrder, INT_MIN, INT_MAX);
    const QString why = checkParm(leftWnd, rightWnd, polyOrder, derivOrder);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatDerivativeSG: %1").arg(why));
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_polyOrder = polyOrder;
    m_derivOrder = derivOrder;
}

Result NodeCommandPretreatDerivativeSG::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = m_leftWnd;
    p.rightWindow = m_rightWnd;
    p.polynomialOrder = m_polyOrder;
    p.derivativeOrder = m_derivOrder;
    const Result r = CDataPretreat::SavitzkyGolay(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
