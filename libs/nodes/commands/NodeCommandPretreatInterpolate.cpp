#include "nodes/commands/NodeCommandPretreatInterpolate.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/Reshape.h"
#include <cmath>

namespace KVB {
namespace Interfaces {

NodeCommandPretreatInterpolate::NodeCommandPretreatInterpolate(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Interpolation") : name, parent)
{
}

NodeCommandPretreatInterpolate::NodeCommandPretreatInterpolate(NodeBase* parent)
    : NodeCommandPretreatInterpolate(QString(), parent)
{
}

QString NodeCommandPretreatInterpolate::checkParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd)
{
    if (xOldName.size() > 1000)
        return tr("The axis name is too long.");
    if (!std::isfinite(xNewStart) || !std::isfinite(xNewEnd))
        return tr("The start and end points must be finite numbers.");
    if (!(xNewInterval >= 1e-8) || !std::isfinite(xNewInterval))
        return tr("The interval must be at least 1e-8.");
    if (!(xNewStart < xNewEnd))
        return tr("The end point must be greater than the starting point.");
    return QString();
}

bool NodeCommandPretreatInterpolate::setParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd)
{
    if (!checkParm(xOldName, xNewStart, xNewInterval, xNewEnd).isEmpty())
        return false;
    m_xOldName = xOldName;
    m_xNewStart = xNewStart;
    m_xNewInterval = xNewInterval;
    m_xNewEnd = xNewEnd;
    return true;
}

NodeCommandPretreatInterpolate* NodeCommandPretreatInterpolate::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatInterpolate>(defaultKey());
}

void NodeCommandPretreatInterpolate::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("xOldName"), XMLIO::cleanText(m_xOldName));
    content.setAttribute(QStringLiteral("xNewStart"), XMLIO::doubleToText(m_xNewStart));
    content.setAttribute(QStringLiteral("xNewInterval"), XMLIO::doubleToText(m_xNewInterval));
    content.setAttribute(QStringLiteral("xNewEnd"), XMLIO::doubleToText(m_xNewEnd));
}

void NodeCommandPretreatInterpolate::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const QString xOldName = content.hasAttribute(QStringLiteral("xOldName")) ? content.attribute(QStringLiteral("xOldName")) : m_xOldName;
    const double xNewStart = readDouble(content, QStringLiteral("xNewStart"), m_xNewStart);
    const double xNewInterval = readDouble(content, QStringLiteral("xNewInterval"), m_xNewInterval);
    const double xNewEnd = readDouble(content, QStringLiteral("xNewEnd"), m_xNewEnd);
    const QString why = checkParm(xOldName, xNewStart, xNewInterval, xNewEnd);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatInterpolate: %1").arg(why));
    m_xOldName = xOldName;
    m_xNewStart = xNewStart;
    m_xNewInterval = xNewInterval;
    m_xNewEnd = xNewEnd;
}

Result NodeCommandPretreatInterpolate::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    const QVector<QString>& titles = matrix->getX_Title();
    const int xRow = m_xOldName.isEmpty() ? (titles.isEmpty() ? -1 : 0) : titles.indexOf(m_xOldName);
    if (xRow < 0)
        return ctx.fail(m_xOldName.isEmpty() ? tr("the data have no X axis.")
                                             : tr("the data have no X axis \"%1\".").arg(m_xOldName));
    const arma::vec xOld = matrix->getX()->row(arma::uword(xRow)).t();
    arma::vec xNew;
    Result r = CDataPretreat::MakeAxis(m_xNewStart, m_xNewInterval, m_xNewEnd, xNew, ctx);
    if (r != ResultOk)
        return r;
    arma::mat out;
    r = CDataPretreat::Interpolate(*matrix->getMat(), xOld, xNew, out, ctx);
    if (r != ResultOk)
        return r;
    const int k = int(out.n_cols);
    QVector<QStringList> colNames = matrix->getColNames();
    for (QStringList& line : colNames) {
        line.clear();
        for (int j = 0; j < k; ++j)
            line.append(QString());
    }
    QStringList colGUIDs;
    for (int j = 0; j < k; ++j)
        colGUIDs.append(NodeBase::NewGUID());
    const arma::mat X = xNew.t();
    if (!matrix->resetData(QString(), out, matrix->getRowNames(), colNames, matrix->getRowNamesTitles(),
                           matrix->getColNamesTitles(), matrix->getRowNamesGUIDs(), matrix->getColNamesGUIDs(),
                           matrix->getRowGUIDs(), colGUIDs, matrix->getSampleClassTables(), *matrix->getY(),
                           matrix->getY_Title(), matrix->getYcolGUIDs(), X, QVector<QString>{titles.at(xRow)},
                           QStringList{matrix->getXrowGUIDs().at(xRow)}, nullptr, true))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}


} // namespace Interfaces
} // namespace KVB
