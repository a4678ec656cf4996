#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothingGaussiaFilter::NodeCommandPretreatSmoothingGaussiaFilter(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("Gaussian Filter") : name, parent)
{
}

NodeCommandPretreatSmoothingGaussiaFilter::NodeCommandPretreatSmoothingGaussiaFilter(NodeBase* parent)
    : NodeCommandPretreatSmoothingGaussiaFilter(QString(), parent)
{
}

QString NodeCommandPretreatSmoothingGaussiaFilter::checkParm(int leftWnd, int rightWnd, double std)
{
    if (leftWnd < 0 || leftWnd > 10000000 || rightWnd < 0 || rightWnd > 10000000)
        return tr("The window sizes must lie in [0, 10000000].");
    if (!(std > 0.0) || std > 10000000)
        return tr("The standard deviation must lie in (0, 10000000].");
    return QString();
}

bool NodeCommandPretreatSmoothingGaussiaFilter::setParm(int leftWnd, int rightWnd, double std)
{
    if (!checkParm(leftWnd, rightWnd, std).isEmpty())
        return false;
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_std = std;
    return true;
}

NodeCommandPretreatSmoothingGaussiaFilter* NodeCommandPretreatSmoothingGaussiaFilter::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingGaussiaFilter>(defaultKey());
}

void NodeCommandPretreatSmoothingGaussiaFilter::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatSmoothing::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("LeftWnd"), m_leftWnd);
    content.setAttribute(QStringLiteral("RightWnd"), m_rightWnd);
    content.setAttribute(QStringLiteral("Std"), XMLIO::doubleToText(m_std));
}

void NodeCommandPretreatSmoothingGaussiaFilter::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatSmoothing::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int leftWnd = NodeContentIO::readInt(content, QStringLiteral("LeftWnd"), m_leftWnd, INT_MIN, INT_MAX);
    const int rightWnd = NodeContentIO::readInt(content, QStringLiteral("RightWnd"), m_rightWnd, INT_MIN, INT_MAX);
    const double std = readDouble(content, QStringLiteral("Std"), m_std);
    const QString why = checkParm(leftWnd, rightWnd, std);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatSmoothingGaussiaFilter: %1").arg(why));
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    m_std = std;
}

Result NodeCommandPretreatSmoothingGaussiaFilter::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    CDataPretreat::GaussianFilterParameters p;
    p.leftWindow = m_leftWnd;
    p.rightWindow = m_rightWnd;
    p.standardDeviation = m_std;
    const Result r = CDataPretreat::Smoothing_Gaussian(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
