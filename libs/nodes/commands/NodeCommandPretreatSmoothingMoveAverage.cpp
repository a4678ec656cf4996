/*
 * Smooths a matrix with a moving average and writes the result back in the same shape. Unlike the
 * nodes that declare a parameter table, this one holds its two window sizes as plain members and
 * saves and loads them itself as XML attributes. Both the setter and the loader pass their values
 * through checkParm before assigning, so the limits are kept in one place.
 */
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothingMoveAverage::NodeCommandPretreatSmoothingMoveAverage(const QString& name, NodeBase* parent)
    : NodeCommandPretreatSmoothing(name.isEmpty() ? tr("Moving Average") : name, parent)
{
}

NodeCommandPretreatSmoothingMoveAverage::NodeCommandPretreatSmoothingMoveAverage(NodeBase* parent)
    : NodeCommandPretreatSmoothingMoveAverage(QString(), parent)
{
}

// Returns an empty string for acceptable sizes, else the message to show. Both limits are
// included, and 0 on both sides is accepted.
QString NodeCommandPretreatSmoothingMoveAverage::checkParm(int leftWnd, int rightWnd)
{
    if (leftWnd < 0 || leftWnd > 10000000 || rightWnd < 0 || rightWnd > 10000000)
        return tr("The window sizes must lie in [0, 10000000].");
    return QString();
}

bool NodeCommandPretreatSmoothingMoveAverage::setParm(int leftWnd, int rightWnd)
{
    // Both sizes are checked before either is assigned, so a refused call such as (3, -1) leaves
    // the old pair intact.
    if (!checkParm(leftWnd, rightWnd).isEmpty())
        return false;
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
    return true;
}

NodeCommandPretreatSmoothingMoveAverage* NodeCommandPretreatSmoothingMoveAverage::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatSmoothingMoveAverage>(defaultKey());
}

void NodeCommandPretreatSmoothingMoveAverage::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // The attribute names written here must stay the same as those read in ReadFromXML_Content, or
    // saved sizes would not be found again.
    NodeCommandPretreatSmoothing::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("LeftWnd"), m_leftWnd);
    content.setAttribute(QStringLiteral("RightWnd"), m_rightWnd);
}

void NodeCommandPretreatSmoothingMoveAverage::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatSmoothing::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int leftWnd = NodeContentIO::readInt(content, QStringLiteral("LeftWnd"), m_leftWnd, INT_MIN, INT_MAX);
    // The full int range is allowed at this step so that the real limits, and the message about
    // them, come from checkParm alone.
    const int rightWnd = NodeContentIO::readInt(content, QStringLiteral("RightWnd"), m_rightWnd, INT_MIN, INT_MAX);
    const QString why = checkParm(leftWnd, rightWnd);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatSmoothingMoveAverage: %1").arg(why));
    m_leftWnd = leftWnd;
    m_rightWnd = rightWnd;
}

Result NodeCommandPretreatSmoothingMoveAverage::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    arma::mat out;
    // The members are copied into the parameter structure of the computation; the result goes to a
    // separate matrix and is written back only if the computation succeeded.
    CDataPretreat::MovingAverageParameters p;
    p.leftWindow = m_leftWnd;
    p.rightWindow = m_rightWnd;
    const Result r = CDataPretreat::Smoothing_MovingAverage(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
