#include "nodes/varsel/NodeCommandVarSel.h"

#include "nodes/io/FileFormatError.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

namespace {
constexpr int kMaxCount = 10000000;

QString joinIndices(const arma::Col<unsigned int>& v)
{
    QStringList parts;
    for (unsigned int i : v)
        parts << QString::number(i);
    return parts.join(QLatin1Char(' '));
}

arma::Col<unsigned int> splitIndices(const QString& text, const QString& what)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() > kMaxCount)
        throw FileFormatError(QStringLiteral("NodeCommandVarSel: too many %1").arg(what));
    arma::Col<unsigned int> v(arma::uword(parts.size()));
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint n = parts.at(i).toUInt(&ok);
        if (!ok || n >= uint(kMaxCount))
            throw FileFormatError(QStringLiteral("NodeCommandVarSel: bad %1 \"%2\"").arg(what, parts.at(i).left(20)));
        v(arma::uword(i)) = n;
    }
    return v;
}
} // namespace

NodeCommandVarSel::NodeCommandVarSel(const QString& name, NodeBase* parent)
    : NodeCommandVarSel(name, parent, VarSelTables::none())
{
}

NodeCommandVarSel::NodeCommandVarSel(const QString& name, NodeBase* parent, const ParmTable& table)
    : NodeCommand(name.isEmpty() ? tr("Variable Selection") : name, parent)
{
    declareParms(table, &m_parms);
}

bool NodeCommandVarSel::setParm0(double threshold, int maxVarNum, const arma::Col<unsigned int>& forcedIn,
                                 const arma::Col<unsigned int>& forcedOut)
{
    if (!std::isfinite(threshold) || maxVarNum < 0 || maxVarNum > kMaxCount)
        return false;
    m_threshold = threshold;
    m_maxVarNum = maxVarNum;
    m_forcedIn = forcedIn;
    m_forcedOut = forcedOut;
    return true;
}

bool NodeCommandVarSel::reSelectVar()
{
    return false;
}

int NodeCommandVarSel::Apply2Matrix(NodeMatrix*, QStringList, bool, const KVB_OrvaneDLL_Control_Data&)
{
    if (GetNodeType() == NodeType::CommandVarSel || GetNodeType() == NodeType::CommandVarSelXY
        || GetNodeType() == NodeType::CommandVarSelVIP || GetNodeType() == NodeType::CommandVarSelSR
        || GetNodeType() == NodeType::CommandVarSelUVE || GetNodeType() == NodeType::CommandVarSelMCUVE)
        return failRun(tr("%1: this entry is a group of methods, not a method.").arg(GetName()));
    return failRun(tr("%1: this variable selection method is not available in this version; the data were not "
                      "changed.")
                       .arg(GetName()));
}

// The common values go into <VarSel>, before the declared parameters'
// <Parameters>.
void NodeCommandVarSel::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeBase::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("VarSel"));
    e.setAttribute(QStringLiteral("threshold"), XMLIO::doubleToText(m_threshold));
    e.setAttribute(QStringLiteral("maxVarNum"), m_maxVarNum);
    e.setAttribute(QStringLiteral("forcedIn"), joinIndices(m_forcedIn));
    e.setAttribute(QStringLiteral("forcedOut"), joinIndices(m_forcedOut));
    e.setAttribute(QStringLiteral("selected"), joinIndices(m_selected));
    content.appendChild(e);
    saveDeclaredParms(doc, content);
}

void NodeCommandVarSel::ReadFromXML_Content(QDomElement& content)
{
    NodeBase::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("VarSel"));
    // Everything is read and checked before anything is taken.
    double threshold = m_threshold;
    int maxVarNum = m_maxVarNum;
    arma::Col<unsigned int> in = m_forcedIn, out = m_forcedOut, selected = m_selected;
    if (!e.isNull()) {
        threshold = readDouble(e, QStringLiteral("threshold"), threshold);
        maxVarNum = NodeContentIO::readInt(e, QStringLiteral("maxVarNum"), maxVarNum, 0, kMaxCount);
        in = splitIndices(e.attribute(QStringLiteral("forcedIn")), QStringLiteral("forced-in index"));
        out = splitIndices(e.attribute(QStringLiteral("forcedOut")), QStringLiteral("forced-out index"));
        selected = splitIndices(e.attribute(QStringLiteral("selected")), QStringLiteral("selected index"));
    }
    readDeclaredParms(content);
    m_threshold = threshold;
    m_maxVarNum = maxVarNum;
    m_forcedIn = in;
    m_forcedOut = out;
    m_selected = selected;
}

NodeCommandVarSelXY::NodeCommandVarSelXY(const QString& name, NodeBase* parent)
    : NodeCommandVarSel(name, parent, VarSelTables::model())
{
}

NodeCommandVarSelXY::NodeCommandVarSelXY(const QString& name, NodeBase* parent, const ParmTable& table)
    : NodeCommandVarSel(name, parent, table)
{
}

} // namespace Interfaces
} // namespace KVB
