#include "nodes/commands/NodeCommandPretreatOSC.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include <climits>
#include "nodes/settings/NodeDefultValue.h"
#include "algorithms/pretreat/OSC.h"
#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatOSC::NodeCommandPretreatOSC(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("OSC") : name, parent)
{
}

NodeCommandPretreatOSC::NodeCommandPretreatOSC(NodeBase* parent)
    : NodeCommandPretreatOSC(QString(), parent)
{
}

QString NodeCommandPretreatOSC::checkParm(int comp, CDataPretreat::OSCMethod method)
{
    if (comp < 1 || comp > 10000000)
        return tr("The number of components must lie in [1, 10000000].");
    if (int(method) < 0 || int(method) > 1)
        return tr("Unknown OSC method %1.").arg(int(method));
    return QString();
}

bool NodeCommandPretreatOSC::setParm(int comp, CDataPretreat::OSCMethod method)
{
    if (!checkParm(comp, method).isEmpty())
        return false;
    m_comp = comp;
    m_method = method;
    return true;
}

NodeCommandPretreatOSC* NodeCommandPretreatOSC::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatOSC>(defaultKey());
}

void NodeCommandPretreatOSC::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreat::Save2XML_Content(doc, content);
    content.setAttribute(QStringLiteral("Comp"), m_comp);
    content.setAttribute(QStringLiteral("Method"), int(m_method));
}

void NodeCommandPretreatOSC::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandPretreat::ReadFromXML_Content(content);
    // Everything is read and checked before anything is taken.
    const int comp = NodeContentIO::readInt(content, QStringLiteral("Comp"), m_comp, INT_MIN, INT_MAX);
    const auto method = CDataPretreat::OSCMethod(NodeContentIO::readInt(content, QStringLiteral("Method"), int(m_method), INT_MIN, INT_MAX));
    const QString why = checkParm(comp, method);
    requireValid(why.isEmpty(), QStringLiteral("NodeCommandPretreatOSC: %1").arg(why));
    m_comp = comp;
    m_method = method;
}

Result NodeCommandPretreatOSC::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    if (yNames.isEmpty())
        return ctx.fail(tr("no dependent variable y chosen."));
    const QVector<QString>& titles = matrix->getY_Title();
    const arma::mat& Yall = *matrix->getY();
    arma::uvec cols(arma::uword(yNames.size()));
    for (int i = 0; i < yNames.size(); ++i) {
        const int c = titles.indexOf(yNames.at(i));
        if (c < 0)
            return ctx.fail(tr("the data hold no dependent variable \"%1\".").arg(yNames.at(i)));
        cols(arma::uword(i)) = arma::uword(c);
    }
    const arma::mat Y = Yall.cols(cols);
    arma::uword badRow = 0, badCol = 0;
    if (CDataPretreat::detail::findNonFinite(Y, badRow, badCol))
        return ctx.fail(tr("row %1 of the dependent variable \"%2\" is %3; only finite values can be processed.")
                            .arg(badRow + 1)
                            .arg(yNames.at(int(badCol)), CDataPretreat::detail::nonFiniteName(Y(badRow, badCol))));
    CDataPretreat::OSCParameters p;
    p.components = m_comp;
    p.method = m_method;
    arma::mat out;
    const Result r = CDataPretreat::OSC(*matrix->getMat(), Y, p, out, ctx);
    if (r != ResultOk)
        return r;
    return writeSameShape(matrix, std::move(out), ctx);
}


} // namespace Interfaces
} // namespace KVB
