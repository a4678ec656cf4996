/*
 * Records a cut of a matrix to some of its columns and repeats it on other matrices. cut builds
 * the step from the source's variables and the kept positions; Apply2Matrix checks its input and
 * passes it to cutData, which has cutToVariables do the matching and cutting. The positions in
 * m_kept mean something only against m_source, so the two are set together, both in cut and when
 * reading. Reading checks the stored lists against the stored count before either is taken.
 */
#include "nodes/commands/NodeCommandColumns.h"

#include <QSet>

#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

namespace {

// Upper limit for the variable count accepted from a file; a larger one is refused before anything
// is compared with it.
constexpr int kMaxColumns = 10000000;

} // namespace

NodeCommandColumns::NodeCommandColumns(const QString& name, NodeBase* parent)
    : NodeCommand(name, parent)
{
}

NodeCommandColumns* NodeCommandColumns::cut(const NodeMatrix& source, const QVector<int>& kept, const QString& setName)
{
    const Variables from = Variables::of(source);
    // Positions are checked before the step is allocated, so a null return leaves nothing to free.
    // With 6 source columns, 5 is the last position accepted.
    for (int c : kept)
        if (c < 0 || c >= from.count)
            return nullptr;
    // Stored in English, shown translated (NodeText).
    auto* step = new NodeCommandColumns(QStringLiteral("Variables (%1)").arg(setName));
    // The step has no parent here, so the caller becomes responsible for it.
    step->m_source = from;
    step->m_kept = kept;
    return step;
}

bool NodeCommandColumns::cutData(NodeMatrix& data, QString& error) const
{
    VariableMatch::Rules rules;
    rules.model = false;
    if (cutToVariables(data, m_source, m_kept, error, rules))
        return true;
    error = tr("%1: %2").arg(GetName(), error);
    return false;
}

int NodeCommandColumns::Apply2Matrix(NodeMatrix* matrix, QStringList, bool, const KVB_OrvaneDLL_Control_Data&)
{
    if (!matrix || !matrix->getMat() || matrix->isMatEmpty())
        return failRun(tr("%1: there are no data to cut.").arg(GetName()));
    if (m_kept.isEmpty())
        return failRun(tr("%1: it keeps no variable.").arg(GetName()));
    QString error;
    // Code -2 sets data that do not fit the source apart from the -1 that failRun gives for empty
    // data or an empty selection.
    if (!cutData(*matrix, error))
        return failRun(error, -2);
    return 0;
}

bool NodeCommandColumns::sameMethodAs(const NodeCommand& other) const
{
    const auto* theirs = qobject_cast<const NodeCommandColumns*>(&other);
    if (!theirs)
        return false;
    // Cuts of one family of variables (their sources share GUIDs) are the
    // same only where they keep the same GUIDs; others by wavelength or
    // position.
    const Variables mine = keptVariables(), yours = theirs->keptVariables();
    return sameVariables(mine, yours, mine.sharesAny(yours) || m_source.sharesAny(theirs->m_source));
}

void NodeCommandColumns::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // Calls NodeBase directly, passing over the declared parameters: this class declares no table.
    // ReadFromXML_Content does likewise, and the two must stay in step.
    NodeBase::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("Columns"));
    e.setAttribute(QStringLiteral("count"), m_source.count);
    QStringList kept;
    // Positions are written in the order kept, separated by spaces: 0, 2 and 5 become "0 2 5".
    for (int k : m_kept)
        kept << QString::number(k);
    e.setAttribute(QStringLiteral("kept"), kept.join(QLatin1Char(' ')));
    XMLIO::saveStringList(doc, e, QStringLiteral("SourceGUIDs"), m_source.guids, true);
    XMLIO::saveMatrix(doc, e, QStringLiteral("SourceAxis"), arma::mat(m_source.axis));
    content.appendChild(e);
}

void NodeCommandColumns::ReadFromXML_Content(QDomElement& content)
{
    NodeBase::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("Columns"));
    if (e.isNull())
        throw FileFormatError(tr("NodeCommandColumns: the columns kept are missing"));
    bool ok = false;
    const int count = e.attribute(QStringLiteral("count")).toInt(&ok);
    if (!ok || count < 0 || count > kMaxColumns)
        throw FileFormatError(tr("NodeCommandColumns: bad variable count"));
    const QStringList parts = e.attribute(QStringLiteral("kept")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A step that was never made (count 0) keeps nothing; one that was
    // keeps at least one variable.
    if ((count > 0 && parts.isEmpty()) || parts.size() > count)
        throw FileFormatError(tr("NodeCommandColumns: bad list of the columns kept"));
    QVector<int> kept;
    QSet<int> seen;
    for (const QString& p : parts) {
        const int k = p.toInt(&ok);
        // Each position must be a number inside the source and appear once. With count 6, "0 2 5"
        // passes, "0 6" fails on the range and "2 2" on the repeat.
        if (!ok || k < 0 || k >= count || seen.contains(k))
            throw FileFormatError(tr("NodeCommandColumns: bad column kept \"%1\"").arg(p.left(20)));
        seen.insert(k);
        kept << k;
    }
    Variables source;
    source.count = count;
    source.guids = XMLIO::readStringList(e, QStringLiteral("SourceGUIDs"), true);
    // GUIDs may be absent altogether, but a partial list is refused, since entries belong to
    // columns by position. The axis below is held to the same rule.
    if (!source.guids.isEmpty() && source.guids.size() != count)
        throw FileFormatError(tr("NodeCommandColumns: the variables do not match the count"));
    const arma::mat axis = XMLIO::readMatrix(e, QStringLiteral("SourceAxis"));
    if (!axis.is_empty()) {
        if (axis.n_rows != 1 || axis.n_cols != arma::uword(count) || !axis.is_finite())
            throw FileFormatError(tr("NodeCommandColumns: the wavelengths do not match the count"));
        source.axis = axis;
    }
    // Assigned only after every check has passed, so a throw above leaves the previous source and
    // positions in place.
    m_source = source;
    m_kept = kept;
}

} // namespace Interfaces
} // namespace KVB
