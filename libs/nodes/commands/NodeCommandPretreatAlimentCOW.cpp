/*
 * Warps spectra onto a reference spectrum and keeps the parameters for doing so. The three numbers
 * are declared with key, range and default in table(), while the option list has its own check,
 * comparison, writing and reading here. run takes the reference from a row of the data itself and,
 * once the result is written, stores it as the fitted "Reference". runFitted fetches that row
 * again to warp other data, so it depends on a reference having been fitted before.
 */
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

namespace {

// Empty when the option list is acceptable, else the reason.
QString optionsProblem(const arma::Col<unsigned int>& options)
{
    // The size is tested first, so the loop below sees at most 16 entries.
    if (options.n_elem > 16)
        return NodeCommandPretreatAlimentCOW::tr("The option list holds more than 16 entries.");
    // The cap also keeps each entry within int, the type in which Save2XML_Content writes the
    // list.
    for (unsigned int v : options)
        if (v > 1000000u)
            return NodeCommandPretreatAlimentCOW::tr("An option lies above 1000000.");
    // Lists of zero or one entry have no power to test, and the size test keeps options(1) from
    // being read there. {0, 1, 0, 0, 0} passes; {0, 5} is refused because 5 is above 4.
    if (options.n_elem >= 2 && (options(1) < 1 || options(1) > 4))
        return NodeCommandPretreatAlimentCOW::tr("The correlation power (option 2) must lie in [1, 4].");
    return QString();
}

// Plugs the option check into table(), so that setParms and the XML reader refuse the same lists
// with the same message. An empty string means accepted.
QString crossCheck(const NodeCommandPretreatAlimentCOW::Parms& p)
{
    return optionsProblem(p.options);
}

} // namespace

// The table is a function-local static: it is built at the first call and then shared by all nodes
// of this class.
const ParmTable& NodeCommandPretreatAlimentCOW::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    // Each field gives key, lowest value, highest value and default. StandardIndex is 0-based, so
    // its highest value is one less than 10000000; whether the row exists in the data is tested in
    // run.
    static const ParmTable t(QStringLiteral("NodeCommandPretreatAlimentCOW"),
                             {F::field<&P::referenceIndex>("StandardIndex", 0, 10000000 - 1, 0),
                              F::field<&P::segmentLength>("Seg", 5, 10000000, 20),
                              F::field<&P::slack>("Slack", 1, 5, 1)},
                             F::crossCheck<crossCheck>);
    return t;
}

NodeCommandPretreatAlimentCOW::NodeCommandPretreatAlimentCOW(const QString& name, NodeBase* parent)
    : NodeCommandPretreatAliment(name.isEmpty() ? tr("COW Alignment") : name, parent)
{
    // Done in the body because m_parms is constructed after the base class, so its address is of
    // use only from here on.
    declareParms(table(), &m_parms);
    // The options are not among the fields of table(), so their default is set by hand: five
    // entries with correlation power 1.
    m_parms.options = arma::Col<unsigned int>{0, 1, 0, 0, 0};
}

NodeCommandPretreatAlimentCOW::NodeCommandPretreatAlimentCOW(NodeBase* parent)
    : NodeCommandPretreatAlimentCOW(QString(), parent)
{
}

bool NodeCommandPretreatAlimentCOW::setParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options)
{
    // The new values go into a copy, so m_parms stays as it was when setParms refuses them; a
    // member not named here would keep its current value.
    Parms p = m_parms;
    p.referenceIndex = standardIndex;
    p.segmentLength = seg;
    p.slack = slack;
    p.options = options;
    return setParms(p);
}

NodeCommandPretreatAlimentCOW* NodeCommandPretreatAlimentCOW::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatAlimentCOW>(defaultKey());
}

bool NodeCommandPretreatAlimentCOW::sameMethodAs(const NodeCommand& other) const
{
    // The base comparison must come first: the static_cast below relies on it having returned
    // false for a command of another class.
    if (!NodeCommandPretreatAliment::sameMethodAs(other))
        return false;
    const arma::Col<unsigned int>& theirs = static_cast<const NodeCommandPretreatAlimentCOW&>(other).m_parms.options;
    // The sizes are compared before the entries because Armadillo raises an error when == gets
    // vectors of different length. {0, 1} against {0, 1, 0} stops at 2 versus 3 and gives false.
    return theirs.n_elem == m_parms.options.n_elem && arma::all(theirs == m_parms.options);
}

void NodeCommandPretreatAlimentCOW::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandPretreatAliment::Save2XML_Content(doc, content);
    QVector<int> values;
    // Entries that passed optionsProblem are at most 1000000, so the conversion to int keeps their
    // value.
    for (unsigned int x : m_parms.options)
        values.append(int(x));
    content.setAttribute(QStringLiteral("Options"), XmlText::joinInts(values));
}

void NodeCommandPretreatAlimentCOW::ReadFromXML_Content(QDomElement& content)
{
    // The option list is read and checked first; the declared numbers are
    // then read and checked as a whole, and only then is the list taken.
    arma::Col<unsigned int> options = m_parms.options;
    // Without the attribute the current list stays in use, except in the case of the else branch,
    // where reading stops with an exception.
    if (content.hasAttribute(QStringLiteral("Options"))) {
        const QString text = content.attribute(QStringLiteral("Options"));
        // The length of the text is limited before it is split, so an overlong attribute is not
        // parsed at all.
        requireValid(text.size() <= 200, tr("Options: list too long"));
        const QVector<int> values = XmlText::splitInts(text);
        // set_size does not keep the old entries in any useful form; the loop below fills every
        // position.
        options.set_size(arma::uword(values.size()));
        for (int i = 0; i < values.size(); ++i) {
            // Tested before the conversion to unsigned, which would turn -1 into 4294967295 and
            // have it reported as too large instead of negative.
            requireValid(values[i] >= 0, tr("Options: negative entry"));
            options(arma::uword(i)) = unsigned(values[i]);
        }
        const QString why = optionsProblem(options);
        requireValid(why.isEmpty(), tr("NodeCommandPretreatAlimentCOW: %1").arg(why));
    } else if (XMLIO::isReadingFile() && essentialPartOwner()) {
        // A method a model was made with is never taken with default options.
        throw FileFormatError(tr("NodeCommandPretreatAlimentCOW: parameters not stored: Options"));
    }
    NodeCommandPretreatAliment::ReadFromXML_Content(content);
    // Assigned last, so an exception from the base reader leaves the old options in place.
    m_parms.options = options;
}

// Aligns the data to one of its own rows and remembers that row for runFitted.
Result NodeCommandPretreatAlimentCOW::run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // table() bounds the index without knowing the data, so the row count is tested here. The
    // index is 0-based and the message 1-based: index 12 with 12 rows fails, naming sample 13 of
    // 12.
    if (m_parms.referenceIndex >= matrix->rowCount())
        return ctx.fail(tr("the reference sample %1 does not exist: the data hold %2 samples.")
                            .arg(m_parms.referenceIndex + 1).arg(matrix->rowCount()));
    // Copied out before writeSameShape changes the matrix, so the stored reference is the original
    // row and not its aligned version.
    const arma::rowvec reference = matrix->getMat()->row(arma::uword(m_parms.referenceIndex));
    arma::mat out;
    Result r = CDataPretreat::Aligns_COW(*matrix->getMat(), m_parms, out, ctx);
    if (r == ResultOk)
        r = writeSameShape(matrix, std::move(out), ctx);
    // Stored only after both the computation and the writing succeeded; a failed run does not
    // replace an earlier reference.
    if (r == ResultOk)
        setFitted(QStringLiteral("Reference"), reference);
    return r;
}

Result NodeCommandPretreatAlimentCOW::runFitted(NodeMatrix* matrix, const QStringList& yNames,
                                                const ComputeContext& ctx)
{
    Q_UNUSED(yNames);
    // Every sample is warped onto the stored reference spectrum: it goes in
    // as the first row (rows are warped independently) and is dropped after.
    const arma::rowvec reference = fittedRow(QStringLiteral("Reference"));
    const arma::mat& X = *matrix->getMat();
    // join_cols below needs equal column counts, so data of another width are turned away with a
    // message instead of an Armadillo error.
    if (reference.n_elem != X.n_cols)
        return ctx.fail(tr("the stored reference spectrum has %1 values; the data have %2 variables.")
                            .arg(reference.n_elem).arg(X.n_cols));
    // The stored reference becomes row 0 of the joined matrix, so the index is set to 0 in a copy;
    // m_parms keeps the index chosen for fitting.
    Parms p = m_parms;
    p.referenceIndex = 0;
    arma::mat out;
    const Result r = CDataPretreat::Aligns_COW(arma::join_cols(reference, X), p, out, ctx);
    if (r != ResultOk)
        return r;
    // Row 0 is the reference itself. With 3 samples the joined matrix has 4 rows, and rows 1 to 3
    // go back, matching the shape of the data.
    return writeSameShape(matrix, arma::mat(out.rows(1, out.n_rows - 1)), ctx);
}

} // namespace Interfaces
} // namespace KVB
