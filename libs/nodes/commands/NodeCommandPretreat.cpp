/*
 * Runs pretreatments and manages the state they fit. Apply2Matrix and applyFitted both lead to
 * execute, which calls the subclass's run for a fresh fit or runFitted for stored state, and turns
 * failures and exceptions into a message and a code. The state lives in m_fitted: a fresh run
 * clears it first and run fills it again, while a change of parameters drops it. It is saved and
 * read after the declared parameters, and fittedStateProblem decides whether it is complete enough
 * to treat new samples.
 */
#include "nodes/commands/NodeCommandPretreat.h"

#include <algorithm>
#include <new>

#include "algorithms/ResultText.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "algorithms/OrvaneDLLSwitches.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreat::NodeCommandPretreat(const QString& name, NodeBase* parent)
    : NodeCommand(name.isEmpty() ? tr("Pretreatment") : name, parent)
{
}

NodeCommandPretreat::NodeCommandPretreat(NodeBase* parent)
    : NodeCommandPretreat(QString(), parent)
{
}

int NodeCommandPretreat::Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool,
                                      const KVB_OrvaneDLL_Control_Data& control)
{
    return execute(matrix, yNames, control, false);
}

int NodeCommandPretreat::applyFitted(NodeMatrix* matrix, QStringList yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    // A method that names keys either has usable state or is refused here, before the matrix is
    // touched. Width -1 leaves the number of variables unchecked at this point.
    if (!fittedKeys().isEmpty()) {
        // Fitted on these samples, the method would treat them otherwise
        // than it treated the calibration data.
        const QString why = fittedStateProblem(-1);
        if (!why.isEmpty())
            return failRun(tr("%1: %2; new samples cannot be treated as the calibration data were.")
                               .arg(GetName(), why));
        return execute(matrix, yNames, control, true);
    }
    // Reached by a method that names no keys but still holds state: that state is used rather than
    // replaced.
    if (hasFitted())
        return execute(matrix, yNames, control, true);
    const int code = execute(matrix, yNames, control, false);
    // Whatever run stored came from these new samples; kept, it would make the next call take the
    // hasFitted branch and treat other samples with it.
    m_fitted.clear();
    return code;
}

int NodeCommandPretreat::execute(NodeMatrix* matrix, const QStringList& yNames,
                                 const KVB_OrvaneDLL_Control_Data& control, bool useFitted)
{
    // A new fit replaces the old state, also when it fails.
    if (!useFitted)
        m_fitted.clear();
    try {
        if (!matrix)
            return failRun(tr("%1: no data matrix given.").arg(GetName()));
        const arma::mat* X = matrix->getMat();
        if (!X || X->is_empty())
            return failRun(tr("%1: the data matrix \"%2\" holds no values.").arg(GetName(), matrix->GetName()));
        QString message;
        ComputeContext ctx;
        // The context points at the local message and the caller's control, so run must not keep
        // it beyond the call.
        ctx.threads = allowedThreadCount();
        ctx.control = &control;
        ctx.message = &message;
        const Result r = useFitted ? runFitted(matrix, yNames, ctx) : run(matrix, yNames, ctx);
        // run may have stored some keys before it failed; a partial state must not pass for a fit.
        // After a failed runFitted the state stays, as it still belongs to the calibration data.
        if (!useFitted && r != ResultOk)
            m_fitted.clear();
        if (r != ResultOk) {
            // A reason given by the method takes precedence; the general text is used only when it
            // left none.
            if (message.isEmpty())
                message = r == ResultCancelled ? tr("Cancelled.") : tr("Calculation failed.");
            return failRun(tr("%1: %2").arg(GetName(), message), r);
        }
        // bad_alloc derives from std::exception, so it must be caught first to get its own code.
        // The last handler takes anything else thrown, so that no exception leaves execute.
        return 0;
    } catch (const std::bad_alloc&) {
        return failRun(tr("%1: not enough memory for the computation.").arg(GetName()), ResultOutOfMemory);
    } catch (const std::exception& e) {
        return failRun(QStringLiteral("%1: %2").arg(GetName(), computationFailedMessage(e)));
    } catch (...) {
        return failRun(tr("%1: calculation failed.").arg(GetName()));
    }
}

NodeCommand::NewSampleUse NodeCommandPretreat::newSampleUse() const
{
    // Tests the node type, not the class: a subclass that returns its own type counts as
    // repeatable without overriding this.
    return GetNodeType() == NodeType::CommandPretreat ? NewSampleUse::CannotRepeat : NewSampleUse::Repeat;
}

bool NodeCommandPretreat::sameMethodAs(const NodeCommand& other) const
{
    if (!NodeCommand::sameMethodAs(other))
        return false;
    if (GetNodeType() == NodeType::CommandPretreat && other.GetName() != GetName())
        return false;
    // The cast is valid because the base comparison has already required the same class.
    const auto& theirs = static_cast<const NodeCommandPretreat&>(other).m_fitted;
    if (theirs.size() != m_fitted.size())
        return false;
    // With equal sizes, finding each of these keys in the other map is enough to show that the key
    // sets agree. Shapes are compared before values because std::equal takes its length from the
    // first range only. Values must match exactly, without tolerance.
    for (auto it = m_fitted.constBegin(); it != m_fitted.constEnd(); ++it) {
        const auto found = theirs.constFind(it.key());
        if (found == theirs.constEnd() || found->n_rows != it->n_rows || found->n_cols != it->n_cols
            || !std::equal(it->begin(), it->end(), found->begin()))
            return false;
    }
    return true;
}

Result NodeCommandPretreat::run(NodeMatrix*, const QStringList&, const ComputeContext& ctx)
{
    return ctx.fail(tr("this entry is a group of methods, not a method."));
}

Result NodeCommandPretreat::runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx)
{
    return run(matrix, yNames, ctx);
}

arma::rowvec NodeCommandPretreat::fittedRow(const QString& key) const
{
    const arma::mat m = m_fitted.value(key);
    // Accepts one row or one column: a 5 x 1 matrix comes back as 1 x 5. An absent key gives an
    // empty matrix, which fails the test and yields an empty row. The returned row copies the
    // values, so it does not depend on the local m.
    if (!m.is_vec())
        return arma::rowvec();
    return arma::rowvec(m.memptr(), m.n_elem);
}

void NodeCommandPretreat::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommand::Save2XML_Content(doc, content);
    // Written only when there is state: a command that never ran saves as before.
    if (m_fitted.isEmpty())
        return;
    QDomElement e = doc.createElement(QStringLiteral("Fitted"));
    for (auto it = m_fitted.constBegin(); it != m_fitted.constEnd(); ++it)
        XMLIO::saveMatrix(doc, e, it.key(), it.value());
    content.appendChild(e);
}

void NodeCommandPretreat::ReadFromXML_Content(QDomElement& content)
{
    NodeCommand::ReadFromXML_Content(content);
    // Old state goes even when the file has no Fitted element; the loop then has nothing to visit
    // and the command ends up without state.
    m_fitted.clear();
    const QDomElement e = content.firstChildElement(QStringLiteral("Fitted"));
    QMap<QString, arma::mat> read;
    for (QDomElement m = e.firstChildElement(); !m.isNull(); m = m.nextSiblingElement()) {
        // Values are fetched by tag name and stored under it, so a name may occur only once.
        if (read.contains(m.tagName()))
            throw FileFormatError(NodeCommandPretreat::tr("the fitted state of %1 holds \"%2\" twice")
                                      .arg(GetName(), m.tagName().left(40)));
        arma::mat values = XMLIO::readMatrix(e, m.tagName());
        if (!values.is_finite())
            throw FileFormatError(tr("the fitted state \"%1\" of %2 holds values that are not finite")
                                      .arg(m.tagName().left(40), GetName()));
        read.insert(m.tagName(), std::move(values));
    }
    // The map is taken over only when every matrix was read and found finite; a throw in the loop
    // leaves the state empty rather than half filled.
    m_fitted = std::move(read);
    // A part of a model must hold what it fitted: without it, new samples
    // would be treated with a state fitted on themselves.
    if (XMLIO::isReadingFile() && essentialPartOwner()) {
        const QString why = fittedStateProblem(-1);
        if (!why.isEmpty())
            throw FileFormatError(why);
    }
}

QString NodeCommandPretreat::fittedStateProblem(int width) const
{
    const QStringList keys = fittedKeys();
    QStringList missing;
    for (const QString& key : keys)
        if (!m_fitted.contains(key))
            missing << key;
    if (!missing.isEmpty())
        return tr("the state it fitted to the calibration data is not stored (%1)")
            .arg(missing.join(QStringLiteral(", ")));
    // Zero means that no length is known yet; it cannot be a real length, since a row without
    // columns is refused in the loop. If the first key holds 200 values and the second 199, the
    // second is reported against the first.
    arma::uword length = 0;
    for (const QString& key : keys) {
        // Dereferencing is valid because the function has already returned if a key was missing.
        const arma::mat& m = *m_fitted.constFind(key);
        if (m.n_rows != 1 || m.n_cols == 0)
            return tr("its fitted \"%1\" is a %2 x %3 matrix, not one row of values")
                .arg(key).arg(m.n_rows).arg(m.n_cols);
        if (length != 0 && m.n_cols != length)
            return tr("its fitted \"%1\" holds %2 values, \"%3\" %4").arg(keys.first()).arg(length).arg(key).arg(m.n_cols);
        length = m.n_cols;
    }
    // Skipped for a negative width and for a method without keys. With rows of 200 values, a width
    // of 200 passes and 180 is refused.
    if (width >= 0 && !keys.isEmpty() && length != arma::uword(width))
        return tr("its fitted \"%1\" holds %2 values; the data it treats have %3 variables")
            .arg(keys.first()).arg(length).arg(width);
    return QString();
}

Result NodeCommandPretreat::writeSameShape(NodeMatrix* matrix, arma::mat&& values, const ComputeContext& ctx)
{
    const arma::mat* old = matrix->getMat();
    // The shape is compared before setMat, so a result of another size is refused while the matrix
    // still holds its old values. The caller's values are moved from and should not be used
    // afterwards.
    if (!old || old->n_rows != values.n_rows || old->n_cols != values.n_cols)
        return ctx.fail(tr("the result does not have the shape of the data."));
    if (!matrix->setMat(std::move(values)))
        return ctx.fail(tr("the result could not be stored in the matrix."));
    return ResultOk;
}

} // namespace Interfaces
} // namespace KVB
