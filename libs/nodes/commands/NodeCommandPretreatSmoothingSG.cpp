#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothingSG::NodeCommandPretreatSmoothingSG(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("Savitzky-Golay Smoothing") : name, parent)
{
}

NodeCommandPretreatSmoothingSG::NodeCommandPretreatSmoothingSG(NodeBase* parent)
    : NodeCommandPretreatSmoothingSG(QString(), parent)
{
}

QString NodeCommandPretreatSmoothingSG::checkParm(int leftWnd, int rightWnd, int polyOrder)
{
    if (leftWnd < 0 || leftWnd > 10000000 || rightWnd < 0 || rightWnd > 10000000)
        return tr("The window sizes must lie in [0, 10000000].");
    if (polyOrder < 1 || polyOrder > leftWnd + rightWnd - 1)
        return tr("The polynomial order must lie in [1, %1] (left + right window - 1).").arg(leftWnd + rightWnd - 1);
    return QString();
}

bool NodeCommandPretreatSmoothingSG::setParm(int leftWnd, int rightWnd, int polyOrder)
{
    if (!checkParm(leftWnd, rightWnd, polyOrder).isEmpty())
        return false;
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_polyOrder = polyOrder;
    return true;
}

NodeCommandPretreatSmoothingSG* NodeCommandPretreatSmoothingSG::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingSG>(defaultKey());
}

void NodeCommandPretreatSmoothingSG::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatSmoothing::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("LeftWnd"), m_leftWnd);
    content.setAttribute(QStringLiteral("RightWnd"), m_rightWnd);
    content.setAttribute(QStringLiteral("PolyOrder"), m_polyOrder);
}

void NodeCommandPretreatSmoothingSG::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatSmoothing::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int leftWnd = NodeContentIO::readInt(content, QStringLiteral("LeftWnd"), m_leftWnd, INT_MIN, INT_MAX);
    const int rightWnd = NodeContentIO::readInt(content, QStringLiteral("RightWnd"), m_rightWnd, INT_MIN, INT_MAX);
    const int polyOrder = NodeContentIO::readInt(content, QStringLiteral("PolyOrder"), m_polyOrder, INT_MIN, INT_MAX);
    const QString why = checkParm(leftWnd, rightWnd, polyOrder);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatSmoothingSG: %1").arg(why));
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_polyOrder = polyOrder;
}

Result NodeCommandPretreatSmoothingSG::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = m_leftWnd;
    p.rightWindow = m_rightWnd;
    p.polynomialOrder = m_polyOrder;
    p.derivativeOrder = 0;
    const Result r = CDataPretreat::SavitzkyGolay(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
