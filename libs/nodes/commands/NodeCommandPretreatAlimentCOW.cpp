#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatAlimentCOW::NodeCommandPretreatAlimentCOW(const QString& name, NodeBase* parent)
    : NodeCommandPretreatAliment(name.isEmpty() ? tr("COW Alignment") : name, parent)
{
}

NodeCommandPretreatAlimentCOW::NodeCommandPretreatAlimentCOW(NodeBase* parent)
    : NodeCommandPretreatAlimentCOW(QString(), parent)
{
}

QString NodeCommandPretreatAlimentCOW::checkParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options)
{
    if (standardIndex < 0 || standardIndex > 10000000 - 1)
        return tr("The reference sample must lie in [1, 10000000].");
    if (seg < 5 || seg > 10000000)
        return tr("The segment length must lie in [5, 10000000].");
    if (slack < 1 || slack > 5)
        return tr("The slack must lie in [1, 5].");
    if (options.n_elem > 16)
        return tr("The option list holds more than 16 entries.");
    for (unsigned int v : options)
        if (v > 1000000u)
            return tr("An option lies above 1000000.");
    if (options.n_elem >= 2 && (options(1) < 1 || options(1) > 4))
        return tr("The correlation power (option 2) must lie in [1, 4].");
    return QString();
}

bool NodeCommandPretreatAlimentCOW::setParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options)
{
    if (!checkParm(standardIndex, seg, slack, options).isEmpty())
        return false;
    m_standardIndex = standardIndex;
    m_seg = seg;
    m_slack = slack;
    m_options = options;
    return true;
}

NodeCommandPretreatAlimentCOW* NodeCommandPretreatAlimentCOW::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatAlimentCOW>(defaultKey());
}

void NodeCommandPretreatAlimentCOW::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatAliment::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("StandardIndex"), m_standardIndex);
    content.setAttribute(QStringLiteral("Seg"), m_seg);
    content.setAttribute(QStringLiteral("Slack"), m_slack);
    {
        QVector<int> values;
        for (unsigned int x : m_options)
            values.append(int(x));
        content.setAttribute(QStringLiteral("Options"), XMLIO::joinInts(values));
    }
}

void NodeCommandPretreatAlimentCOW::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreatAliment::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int standardIndex = NodeContentIO::readInt(content, QStringLiteral("StandardIndex"), m_standardIndex, INT_MIN, INT_MAX);
    const int seg = NodeContentIO::readInt(content, QStringLiteral("Seg"), m_seg, INT_MIN, INT_MAX);
    const int slack = NodeContentIO::readInt(content, QStringLiteral("Slack"), m_slack, INT_MIN, INT_MAX);
    arma::Col<unsigned int> options = m_options;
    if (content.hasAttribute(QStringLiteral("Options"))) {
        const QString text = content.attribute(QStringLiteral("Options"));
        requireValid(text.size() <= 200, QStringLiteral("Options: list too long"));
        const QVector<int> values = XMLIO::splitInts(text);
        options.set_size(arma::uword(values.size()));
        for (int i = 0; i < values.size(); ++i) {
            requireValid(values[i] >= 0, QStringLiteral("Options: negative entry"));
            options(arma::uword(i)) = unsigned(values[i]);
        }
    }
    const QString why = checkParm(standardIndex, seg, slack, options);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatAlimentCOW: %1").arg(why));
    m_standardIndex = standardIndex;
    m_seg = seg;
    m_slack = slack;
    m_options = options;
}

Result NodeCommandPretreatAlimentCOW::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    if (m_standardIndex >= matrix->rowCount())
        return ctx.fail(tr("the reference sample %1 does not exist: the data hold %2 samples.")
                            .arg(m_standardIndex + 1).arg(matrix->rowCount()));
    CDataPretreat::COWParameters p;
    p.referenceIndex = m_standardIndex;
    p.segmentLength = m_seg;
    p.slack = m_slack;
    p.options = m_options;
    arma::mat out;
    const Result r = CDataPretreat::Aligns_COW(*matrix->getMat(), p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
