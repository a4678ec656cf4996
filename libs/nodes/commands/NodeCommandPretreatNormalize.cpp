#include "nodes/commands/NodeCommandPretreatNormalize.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Normalization") : name, parent)
{
}

NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(NodeBase* parent)
    : NodeCommandPretreatNormalize(QString(), parent)
{
}

NodeCommandPretreatNormalize::NodeCommandPretreatNormalize(const QString& name, NodeBase* parent,
                                                           CDataPretreat::NormalizeMethod fixed)
    : NodeCommandPretreat(name, parent), m_fixed(int(fixed)), m_method(fixed)
{
}

void NodeCommandPretreatNormalize::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Method"), int(m_method));
    content.setAttribute(QStringLiteral("PeakIndex"), m_peakIndex);
}

void NodeCommandPretreatNormalize::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const auto method = CDataPretreat::NormalizeMethod(NodeContentIO::readInt(content, QStringLiteral("Method"), int(m_method), INT_MIN, INT_MAX));
    const int peakIndex = NodeContentIO::readInt(content, QStringLiteral("PeakIndex"), m_peakIndex, INT_MIN, INT_MAX);
    QString why = checkParm(method, peakIndex);
    if (why.isEmpty() && m_fixed >= 0 && int(method) != m_fixed)
        why = tr("the method %1 does not belong to this command.").arg(int(method));
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatNormalize: %1").arg(why));
    m_method = method;
    m_peakIndex = peakIndex;
}

Result NodeCommandPretreatNormalize::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    if (m_method == CDataPretreat::NormalizePeak && m_peakIndex >= matrix->colCount())
        return ctx.fail(tr("the peak index %1 does not exist: the data hold %2 variables.")
                            .arg(m_peakIndex + 1).arg(matrix->colCount()));
    CDataPretreat::NormalizeParameters p;
    p.method = m_method;
    p.peakIndex = m_peakIndex;
    arma::mat out;
    const Result r = CDataPretreat::Normalize(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}

QString NodeCommandPretreatNormalize::checkParm(CDataPretreat::NormalizeMethod method, int peakIndex)
{
    if (int(method) < 0 || int(method) > 5)
        return tr("Unknown normalisation method %1.").arg(int(method));
    if (peakIndex < 0 || peakIndex > 10000000 - 1)
        return tr("The peak index must lie in [1, 10000000].");
    return QString();
}

bool NodeCommandPretreatNormalize::setParm(CDataPretreat::NormalizeMethod method, int peakIndex)
{
    if (!checkParm(method, peakIndex).isEmpty() || (m_fixed >= 0 && int(method) != m_fixed))
        return false;
    m_method = method;
    m_peakIndex = peakIndex;
    return true;
}

} // namespace Interfaces
} // namespace KVB
