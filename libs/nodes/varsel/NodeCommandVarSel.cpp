/*
 * Runs a variable selection method on a data matrix, picks variables from its result and cuts the
 * matrix down to them. Apply2Matrix drives this: runMethod checks the data, prepares Y and the
 * cross-validation and stores what computeValues delivers, selectNow turns the stored values into
 * m_selected, and cutToSelection trims the matrix. Because the result stays in the command,
 * reSelectVar can choose again under another threshold, count or forced list without computing
 * anew. Variable indices are 0-based in memory and in the XML but 1-based in messages.
 */
#include "nodes/core/ProgressRelay.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlots.h"

#include <algorithm>
#include <new>
#include <set>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/ResultText.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/matrix/Variables.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"

namespace KVB {
namespace Interfaces {

namespace {
// Limit for list lengths, variable counts and indices read from a file. As an index bound it is
// exclusive, so 9999999 is the largest index accepted. It also keeps sums such as varCount + noise
// far inside the int range.
constexpr int kMaxCount = 10000000;

// Writes the indices 0-based, separated by single blanks: {0, 4, 17} gives "0 4 17". An empty
// vector gives an empty string, which splitIndices turns back into an empty vector.
QString joinIndices(const arma::Col<unsigned int>& v)
{
    QStringList parts;
    for (unsigned int i : v)
        parts << QString::number(i);
    return parts.join(QLatin1Char(' '));
}

// Reads back what joinIndices wrote; what names the list in the error text. A bad entry throws
// instead of being skipped, since a silently shortened list would change the selection or shift
// the segments of the samples.
arma::Col<unsigned int> splitIndices(const QString& text, const QString& what)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() > kMaxCount)
        throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: too many %1").arg(what));
    arma::Col<unsigned int> v(arma::uword(parts.size()));
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint n = parts.at(i).toUInt(&ok);
        // Texts such as "-1", "2.5" or "abc" leave ok false. At most 20 characters of the entry
        // are quoted, so a damaged file cannot produce a huge message.
        if (!ok || n >= uint(kMaxCount))
            throw FileFormatError(
                NodeCommandVarSel::tr("NodeCommandVarSel: bad %1 \"%2\"").arg(what, parts.at(i).left(20)));
        v(arma::uword(i)) = n;
    }
    return v;
}

// The entries of v below count, in their order; the others are named in
// dropped (1-based, as the user typed them).
arma::Col<unsigned int> keepBelow(const arma::Col<unsigned int>& v, arma::uword count, QStringList& dropped)
{
    // With count 5, {2, 7} keeps {2} and adds "8" to dropped. Repeated indices stay in;
    // selectVariables ignores the repeats later.
    std::vector<unsigned int> kept;
    kept.reserve(v.n_elem);
    for (unsigned int i : v) {
        // The 1-based number below is formed in 64 bits, so that the largest unsigned index does
        // not wrap round to 0.
        if (i < count)
            kept.push_back(i);
        else
            dropped << QString::number(qulonglong(i) + 1);
    }
    return arma::Col<unsigned int>(kept);
}

// Types that group methods and have nothing to compute themselves. Apply2Matrix refuses them
// before it looks at the data.
bool isFolderType(int type)
{
    return type == NodeType::CommandVarSel || type == NodeType::CommandVarSelXY || type == NodeType::CommandVarSelVIP
        || type == NodeType::CommandVarSelSR || type == NodeType::CommandVarSelUVE
        || type == NodeType::CommandVarSelMCUVE;
}
} // namespace

// For a node without declared parameters of its own: it hands the empty-handed table none() to the
// constructor below.
NodeCommandVarSel::NodeCommandVarSel(const QString& name, NodeBase* parent)
    : NodeCommandVarSel(name, parent, VarSelTables::none())
{
}

// An empty name is replaced by the translated general title; a given name is taken as it is.
NodeCommandVarSel::NodeCommandVarSel(const QString& name, NodeBase* parent, const ParmTable& table)
    : NodeCommand(name.isEmpty() ? tr("Variable Selection") : name, parent)
{
    // The table describes fields of m_parms, so the table and the structure have to fit together.
    // Saving and loading later go through these declarations.
    declareParms(table, &m_parms);
}

NodeCommandVarSel::~NodeCommandVarSel() = default;

// Tells selectVariables how to compare a value with the threshold and which end of the scale is
// best. The answer depends on the node type alone, so a new method type must be entered here
// unless the default suits it.
VarSelRule NodeCommandVarSel::rule() const
{
    switch (GetNodeType()) {
    case NodeType::CommandVarSelPLSUVE:
    case NodeType::CommandVarSelPLSDAUVE:
    case NodeType::CommandVarSelOPLSUVE:
    case NodeType::CommandVarSelOPLSDAUVE:
    case NodeType::CommandVarSelPCRUVE:
    case NodeType::CommandVarSelPLS2UVE:
    case NodeType::CommandVarSelPLS2DAUVE:
    case NodeType::CommandVarSelPLSMCUVE:
    case NodeType::CommandVarSelPLSDAMCUVE:
    case NodeType::CommandVarSelOPLSMCUVE:
    case NodeType::CommandVarSelOPLSDAMCUVE:
    case NodeType::CommandVarSelPCRMCUVE:
    case NodeType::CommandVarSelOplsSPlot:
    case NodeType::CommandVarSelOplsDASPlot:
        // The sign carries no rank here: with threshold 2, a value of -3 passes and comes before
        // 2.5.
        return VarSelRule::AbsAtLeast;
    case NodeType::CommandVarSelMIA4SVC:
    case NodeType::CommandVarSelMIA4SVR:
    case NodeType::CommandVarSelMWPLS:
    case NodeType::CommandVarSelMWPLS2:
    case NodeType::CommandVarSelMWPLSDA:
    case NodeType::CommandVarSelMWPLS2DA:
        // Small values are good for these methods, so the threshold is an upper limit and the
        // smallest value comes first.
        return VarSelRule::AtMost;
    case NodeType::CommandVarSelCarsPLS:
    case NodeType::CommandVarSelStepMLR:
        // These methods name their variables themselves. The selection comes from m_direct, and
        // the threshold has no effect.
        return VarSelRule::Direct;
    default:
        // Also reached by a type that is not listed above, without a warning.
        return VarSelRule::AtLeast;
    }
}

// Returns 0 for a type without a result window, which resultNode and makeResultNode take as "no
// node". The code is also the key by which resultNode finds the child: after a changed mapping, a
// child of the former type would no longer be found and a second node would be added.
int NodeCommandVarSel::resultNodeType() const
{
    // The result windows' codes; PLS2 and PLS2-DA UVE show in the PLS and
    // PLS-DA windows, the moving-window kin in the moving-window one.
    switch (GetNodeType()) {
    case NodeType::CommandVarSelOPLSUVE: return NodeVarSelPlot_UVE_OPLS::Type;
    case NodeType::CommandVarSelOPLSDAUVE: return NodeVarSelPlot_UVE_OPLSDA::Type;
    case NodeType::CommandVarSelPCRUVE: return NodeVarSelPlot_UVE_PCR::Type;
    case NodeType::CommandVarSelPLSUVE: return NodeVarSelPlot_UVE_PLS::Type;
    case NodeType::CommandVarSelPLS2UVE: return NodeVarSelPlot_UVE_PLS::Type;
    case NodeType::CommandVarSelPLSDAUVE: return NodeVarSelPlot_UVE_PLSDA::Type;
    case NodeType::CommandVarSelPLS2DAUVE: return NodeVarSelPlot_UVE_PLSDA::Type;
    case NodeType::CommandVarSelVIPOPLS: return NodeVarSelPlot_VIP_OPLS::Type;
    case NodeType::CommandVarSelVIPOPLSDA: return NodeVarSelPlot_VIP_OPLSDA::Type;
    case NodeType::CommandVarSelVIPPCR: return NodeVarSelPlot_VIP_PCR::Type;
    case NodeType::CommandVarSelVIPPLS: return NodeVarSelPlot_VIP_PLS::Type;
    case NodeType::CommandVarSelVIPPLSDA: return NodeVarSelPlot_VIP_PLSDA::Type;
    case NodeType::CommandVarSelSROPLS: return NodeVarSelPlot_SR_OPLS::Type;
    case NodeType::CommandVarSelSROPLSDA: return NodeVarSelPlot_SR_OPLSDA::Type;
    case NodeType::CommandVarSelSRPCR: return NodeVarSelPlot_SR_PCR::Type;
    case NodeType::CommandVarSelSRPLS: return NodeVarSelPlot_SR_PLS::Type;
    case NodeType::CommandVarSelSRPLSDA: return NodeVarSelPlot_SR_PLSDA::Type;
    case NodeType::CommandVarSelOPLSMCUVE: return NodeVarSelPlot_MCUVE_OPLS::Type;
    case NodeType::CommandVarSelOPLSDAMCUVE: return NodeVarSelPlot_MCUVE_OPLSDA::Type;
    case NodeType::CommandVarSelPCRMCUVE: return NodeVarSelPlot_MCUVE_PCR::Type;
    case NodeType::CommandVarSelPLSMCUVE: return NodeVarSelPlot_MCUVE_PLS::Type;
    case NodeType::CommandVarSelPLSDAMCUVE: return NodeVarSelPlot_MCUVE_PLSDA::Type;
    case NodeType::CommandVarSelFisherCoeff: return NodeVarSelPlot_FisherCoefficient::Type;
    case NodeType::CommandVarSelMIA4SVC: return NodeVarSelPlot_MIA_SVC::Type;
    case NodeType::CommandVarSelMIA4SVR: return NodeVarSelPlot_MIA_SVR::Type;
    case NodeType::CommandVarSelMWPLS:
    case NodeType::CommandVarSelMWPLS2:
    case NodeType::CommandVarSelMWPLSDA:
    case NodeType::CommandVarSelMWPLS2DA: return NodeVarSelPlot_MWPLS::Type;
    case NodeType::CommandVarSelRandomfrogPLS: return NodeVarSelPlot_RandomFrogPLS::Type;
    case NodeType::CommandVarSelRandomfrogPLSDA: return NodeVarSelPlot_RandomFrogPLSDA::Type;
    case NodeType::CommandVarSelOplsSPlot: return NodeVarSelPlot_Splot_OPLS::Type;
    case NodeType::CommandVarSelOplsDASPlot: return NodeVarSelPlot_Splot_OPLSDA::Type;
    case NodeType::CommandVarSelUnweightedW: return NodeVarSelPlot_UnweightedW::Type;
    case NodeType::CommandVarSelWeightedW: return NodeVarSelPlot_WeightedW::Type;
    case NodeType::CommandVarSelCarsPLS: return NodeVarSelPlot_CarsPLS::Type;
    case NodeType::CommandVarSelStepMLR: return NodeVarSelPlot_StepMLR::Type;
    default: return 0;
    }
}

// Takes the four selection settings together or, on false, none of them. A maxVarNum of 0 is valid
// and means no limit. Forced indices are not compared with the number of variables, which may be
// unknown before a run; dropForcedBeyond does that later.
bool NodeCommandVarSel::setParm0(double threshold, int maxVarNum, const arma::Col<unsigned int>& forcedIn,
                                 const arma::Col<unsigned int>& forcedOut)
{
    if (!std::isfinite(threshold) || maxVarNum < 0 || maxVarNum > kMaxCount || forcedIn.n_elem > arma::uword(kMaxCount)
        || forcedOut.n_elem > arma::uword(kMaxCount))
        return false;
    m_threshold = threshold;
    m_maxVarNum = maxVarNum;
    m_forcedIn = forcedIn;
    m_forcedOut = forcedOut;
    return true;
}

// Stores the vectors unchecked; takeMethodParms is the entry that tests them first.
void NodeCommandVarSel::setModelVectors(const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                        const arma::rowvec& yWeights)
{
    m_cvIndex = cvIndex;
    m_xWeights = xWeights;
    m_yWeights = yWeights;
}

// Limits the length alone. Whether there is one entry per sample can be told when the data are
// there, so runMethod tests it.
bool NodeCommandVarSel::setCVIndex(const arma::Col<unsigned int>& cvIndex)
{
    if (cvIndex.n_elem > arma::uword(kMaxCount))
        return false;
    m_cvIndex = cvIndex;
    return true;
}

// Takes the parameters and the model vectors as one set, so that a refusal does not leave new
// vectors beside old parameters.
bool NodeCommandVarSel::takeMethodParms(const VarSelParms& parms, const arma::Col<unsigned int>& cvIndex,
                                        const arma::rowvec& xWeights, const arma::rowvec& yWeights)
{
    if (cvIndex.n_elem > arma::uword(kMaxCount) || !xWeights.is_finite() || !yWeights.is_finite())
        return false;
    // setParms can still refuse, so it comes after the vector checks and before the vectors are
    // stored.
    if (!setParms(parms))
        return false;
    setModelVectors(cvIndex, xWeights, yWeights);
    return true;
}

// Tells the layout of m_values: variables in rows for the moving-window methods, in columns
// otherwise. Both criterion and the size check on loading rely on it, so a new moving-window type
// belongs here as well as in rule.
bool NodeCommandVarSel::oneRowPerVariable() const
{
    const int t = GetNodeType();
    return t == NodeType::CommandVarSelMWPLS || t == NodeType::CommandVarSelMWPLS2
        || t == NodeType::CommandVarSelMWPLSDA || t == NodeType::CommandVarSelMWPLS2DA;
}

// Gives the last row in full, with the noise columns that criterion cuts off. Empty without
// values.
arma::rowvec NodeCommandVarSel::getResultRow() const
{
    if (m_values.is_empty())
        return arma::rowvec();
    return m_values.row(m_values.n_rows - 1);
}

// Delivers one value per variable, in variable order, for selectVariables to judge. An empty row
// means the stored result has no usable values; the selection then holds forced-in variables, or
// direct ones under that rule.
arma::rowvec NodeCommandVarSel::criterion() const
{
    // S-plot: the loadings of the full model.
    if (!m_loadings.is_empty() && m_varCount > 0 && m_loadings.n_cols == arma::uword(m_varCount))
        return arma::rowvec(m_loadings.row(m_loadings.n_rows - 1));
    // Moving window: one row per variable, the last column.
    if (oneRowPerVariable()) {
        // The row count has to equal the variable count, or the values would be credited to the
        // wrong variables.
        if (m_values.is_empty() || m_values.n_rows != arma::uword(m_varCount))
            return arma::rowvec();
        return arma::rowvec(m_values.col(m_values.n_cols - 1).t());
    }
    // The last row holds the values of the full model; columns beyond the
    // variables are noise.
    if (m_values.is_empty() || m_varCount <= 0 || m_values.n_cols < arma::uword(m_varCount))
        return arma::rowvec();
    // With 100 variables, 20 noise columns and 11 rows, this takes columns 0 to 99 of row 10.
    // Letting the noise through would not select it, since selectVariables stops at count, but
    // callers expect one value per variable.
    return m_values.submat(m_values.n_rows - 1, 0, m_values.n_rows - 1, arma::uword(m_varCount) - 1);
}

// Builds the selection in two parts: forced-in variables first, in the given order, then the
// passing candidates from best to worst. Example with values {0.2, 1.5, -3, 0.9, 2}, AbsAtLeast,
// threshold 1, maxCount 2 and forced-in {3}: variables 1, 2 and 4 pass, rank as 2, 4, 1, and the
// result is {3, 2}. The order of the result is therefore not the column order.
arma::Col<unsigned int> NodeCommandVarSel::selectVariables(arma::uword count, const arma::rowvec& values,
                                                           VarSelRule rule, double threshold, int maxCount,
                                                           const arma::Col<unsigned int>& forcedIn,
                                                           const arma::Col<unsigned int>& forcedOut,
                                                           const arma::Col<unsigned int>& direct)
{
    // Two marks per variable: out bars it altogether, taken keeps it from entering twice. Indices
    // of count or more are passed over, so they cannot reach beyond these vectors.
    std::vector<char> out(count, 0), taken(count, 0);
    for (unsigned int i : forcedOut)
        if (i < count)
            out[i] = 1;
    std::vector<unsigned int> selection;
    for (unsigned int i : forcedIn) {
        // Forced out wins over forced in when a variable is on both lists. The threshold is not
        // asked for forced-in variables.
        if (i < count && !out[i] && !taken[i]) {
            taken[i] = 1;
            selection.push_back(i);
        }
    }
    std::vector<unsigned int> candidates;
    // Direct candidates keep the order in which the method named them; they are not ranked by
    // value.
    if (rule == VarSelRule::Direct) {
        for (unsigned int i : direct)
            if (i < count && !out[i] && !taken[i]) {
                taken[i] = 1;
                candidates.push_back(i);
            }
    } else if (values.n_elem >= count) {
        for (arma::uword i = 0; i < count; ++i) {
            const double v = values(i);
            // Besides being unfit for selection, a NaN would break the ordering that the sort
            // below requires.
            if (out[i] || taken[i] || !std::isfinite(v))
                continue;
            const bool pass = rule == VarSelRule::AbsAtLeast ? std::abs(v) >= threshold
                              : rule == VarSelRule::AtLeast  ? v >= threshold
                                                             : v <= threshold;
            if (pass)
                candidates.push_back(unsigned(i));
        }
        // Best first; ties keep the variable order.
        auto key = [&](unsigned int i) {
            // Turns each rule into "smaller key is better", so one comparison serves the three: 5
            // under AtLeast becomes -5 and sorts before -2, while under AtMost 2 sorts before 5.
            const double v = values(i);
            return rule == VarSelRule::AbsAtLeast ? -std::abs(v) : rule == VarSelRule::AtLeast ? -v : v;
        };
        std::stable_sort(candidates.begin(), candidates.end(),
                         [&](unsigned int a, unsigned int b) { return key(a) < key(b); });
    }
    for (unsigned int i : candidates) {
        // The limit counts forced-in variables but does not remove them: with maxCount 2 and three
        // forced in, the three stay and no candidate is added. Since the candidates are ranked
        // already, the cut drops the weakest ones.
        if (maxCount > 0 && selection.size() >= size_t(maxCount))
            break;
        selection.push_back(i);
    }
    return arma::Col<unsigned int>(selection);
}

// Trims both forced lists to the given number of variables and returns a message, or an empty
// string if nothing was dropped. With 10 variables, forced-in {3, 12} becomes {3} and the message
// names variable 13. The change is lasting: a dropped index does not come back with wider data.
QString NodeCommandVarSel::dropForcedBeyond(arma::uword count)
{
    QStringList droppedIn, droppedOut;
    m_forcedIn = keepBelow(m_forcedIn, count, droppedIn);
    m_forcedOut = keepBelow(m_forcedOut, count, droppedOut);
    QStringList parts;
    if (!droppedIn.isEmpty())
        parts << tr("forced-in variables %1").arg(droppedIn.join(QStringLiteral(", ")));
    if (!droppedOut.isEmpty())
        parts << tr("forced-out variables %1").arg(droppedOut.join(QStringLiteral(", ")));
    if (parts.isEmpty())
        return QString();
    return tr("%1: the data have %2 variables; %3 were dropped.")
        .arg(GetName())
        .arg(count)
        .arg(parts.join(tr(" and ")));
}

// Rebuilds m_selected from the stored result and the present settings. The variable count, values
// and direct list must come from the same run, so call it after runMethod has succeeded or on a
// stored result.
void NodeCommandVarSel::selectNow()
{
    m_selected = selectVariables(arma::uword(m_varCount), criterion(), rule(), m_threshold, m_maxVarNum, m_forcedIn,
                                 m_forcedOut, m_direct);
}

// Compares what was kept, not how: threshold, limit and forced lists play no part. Type, variable
// count and number kept must agree before the variables themselves are compared.
bool NodeCommandVarSel::sameMethodAs(const NodeCommand& other) const
{
    if (&other == this)
        return true;
    const auto* theirs = qobject_cast<const NodeCommandVarSel*>(&other);
    if (!theirs || theirs->GetNodeType() != GetNodeType() || theirs->m_varCount != m_varCount
        || theirs->m_selected.n_elem != m_selected.n_elem)
        return false;
    // By the variables kept where both know them, else by position.
    const bool known = (m_source.guids.size() == m_varCount || m_source.hasAxis())
                       && (theirs->m_source.guids.size() == m_varCount || theirs->m_source.hasAxis());
    // Both commands must be able to identify their variables, by one GUID per variable or by an
    // axis. If just one can, there is no common ground and positions are used.
    if (known) {
        const Variables mine = selectedVariables(), yours = theirs->selectedVariables();
        return sameVariables(mine, yours, mine.sharesAny(yours) || m_source.sharesAny(theirs->m_source));
    }
    // Element by element, so {0, 4} and {4, 0} differ. The equal lengths tested above are needed,
    // since Armadillo does not compare vectors of different size.
    return arma::all(theirs->m_selected == m_selected);
}

// Describes the kept variables in selection order, by picking their positions from the description
// of the data the run was made on.
Variables NodeCommandVarSel::selectedVariables() const
{
    QVector<int> at;
    for (unsigned int i : m_selected)
        at << int(i);
    Variables source = m_source;
    // Set on the copy, so that the positions are read against the same count that selectNow used.
    source.count = m_varCount;
    return source.at(at);
}

// Applies changed settings to the stored result. Returns false without one; true does not promise
// a non-empty selection, which Apply2Matrix tests before cutting.
bool NodeCommandVarSel::reSelectVar()
{
    if (!hasResult())
        return false;
    const QString dropped = dropForcedBeyond(arma::uword(m_varCount));
    if (!dropped.isEmpty())
        sendMsg(dropped, 0, 0);
    selectNow();
    return true;
}

// Fallback for a type that brings no computation: it fails with a message, so runMethod stops
// before touching the stored result.
Result NodeCommandVarSel::computeValues(const VarSelInput&, VarSelOutcome& out)
{
    out.error = tr("this variable selection method has no computation.");
    return ResultError;
}

// Returns the reason why the sizes do not fit, or an empty string if they do. The third size, the
// number of y columns, is of no interest to this general check.
QString NodeCommandVarSel::checkSizes(arma::uword n, arma::uword p, arma::uword) const
{
    if (n < 2)
        return tr("at least two samples are needed, the data have %1.").arg(n);
    if (p < 1)
        return tr("the data have no variables.");
    return QString();
}

// Checks, prepares, computes and stores, in that order. Until computeValues has succeeded no
// result member is changed, so a failed or cancelled run leaves the former result usable. On
// failure error holds the reason, without the node name that Apply2Matrix puts in front. It does
// not select: m_selected is out of step until selectNow runs.
Result NodeCommandVarSel::runMethod(NodeMatrix* matrix, const QStringList& yNames,
                                    const KVB_OrvaneDLL_Control_Data& control, QString& error)
{
    const arma::mat& X = *matrix->getMat();
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (!X.is_finite()) {
        error = tr("the data hold values that are not finite.");
        return ResultError;
    }

    // Stays empty for a method that needs no y; the input then points to an empty matrix and
    // checkSizes is given 0 columns.
    arma::mat Y;
    QStringList yTitles;
    if (needsY()) {
        const arma::mat& allY = *matrix->getY();
        const QVector<QString>& titles = matrix->getY_Title();
        std::vector<arma::uword> cols;
        // No names means that the y columns are taken together, in matrix order. maxResponses may
        // still refuse them as too many.
        if (yNames.isEmpty()) {
            for (arma::uword j = 0; j < allY.n_cols; ++j)
                cols.push_back(j);
        } else {
            for (const QString& name : yNames) {
                const int j = titles.indexOf(name);
                // Titles and columns are separate lists, so a title without a column behind it, or
                // a Y with another number of rows than X, is reported as a missing variable too.
                if (j < 0 || arma::uword(j) >= allY.n_cols || allY.n_rows != n) {
                    error = tr("the data have no dependent variable y \"%1\".").arg(name);
                    return ResultError;
                }
                cols.push_back(arma::uword(j));
            }
        }
        if (cols.empty()) {
            error = tr("the method needs a dependent variable y.");
            return ResultError;
        }
        if (cols.size() > size_t(maxResponses())) {
            error = tr("the method takes %1 dependent variable y, %2 were given.").arg(maxResponses()).arg(cols.size());
            return ResultError;
        }
        // The columns follow the order of the names asked for, not that of the matrix, and yTitles
        // is filled in step. A column without a title gets an empty one, which keeps the two
        // aligned.
        Y.set_size(n, cols.size());
        for (size_t k = 0; k < cols.size(); ++k) {
            Y.col(k) = allY.col(cols[k]);
            yTitles << (int(cols[k]) < titles.size() ? titles.at(int(cols[k])) : QString());
        }
        // Samples without a Y are named, as the model commands name them.
        error = NodeCommandModel::missingYMessage(*matrix, Y);
        if (!error.isEmpty())
            return ResultError;
    }

    error = checkSizes(n, p, Y.n_cols);
    if (!error.isEmpty())
        return ResultError;

    // Holds pointers to the data, to the local Y and to control, so it must not be kept beyond the
    // call of computeValues.
    VarSelInput in;
    in.X = &X;
    in.Y = &Y;
    in.yTitles = yTitles;
    in.threads = KVB::allowedThreadCount();
    in.control = &control;
    in.progress = &relayProgress;
    in.progressContext = progressContext(this);
    if (usesCrossValidation()) {
        // The stored vector has one entry per sample of the data it was made for. With 40 entries
        // and 38 samples the run is refused instead of guessing which two to leave out.
        if (m_parms.cvType == CV_Custom) {
            // A custom division is the user's own vector; without one for these
            // samples there is nothing to cross-validate with.
            if (m_cvIndex.n_elem != n) {
                error = m_cvIndex.is_empty()
                            ? tr("the custom cross-validation has no segment vector.")
                            : tr("the custom segment vector has %1 entries for %2 samples.").arg(m_cvIndex.n_elem).arg(n);
                return ResultError;
            }
            in.cvIndex = m_cvIndex;
        } else if (Gfun::makeCVindex(CV_Type(m_parms.cvType), m_parms.fold, m_parms.startIndex, int(n), in.cvIndex)
                   != ResultOk) {
            error = Gfun::cvIndexProblem(CV_Type(m_parms.cvType), m_parms.fold, m_parms.startIndex, int(n));
            if (error.isEmpty())
                error = tr("the cross-validation division does not fit the %1 samples.").arg(n);
            return ResultError;
        }
        // Reorders the division by the first y column alone, also when there are several. It acts
        // on a custom vector as well, but on the copy in the input, so m_cvIndex stays as the user
        // gave it.
        if (m_parms.cvYOrder == CV_Y_Sorted && Y.n_cols >= 1) {
            arma::Col<unsigned int> sorted;
            Gfun::applyYOrder(in.cvIndex, arma::vec(Y.col(0)), CV_Y_Sorted, sorted);
            in.cvIndex = sorted;
        }
        const std::vector<arma::uvec> segs = Gfun::cvSegments(in.cvIndex);
        // With a single segment, leaving it out would leave no samples to build a model from.
        if (segs.size() < 2) {
            error = tr("the cross-validation needs at least two segments.");
            return ResultError;
        }
    }

    // A local outcome collects the values first; its matrices are moved into the members once the
    // run has succeeded.
    VarSelOutcome outcome;
    const Result r = computeValues(in, outcome);
    if (r != ResultOk) {
        // The method's own message comes first; without one the text is chosen from the result
        // code. The code itself is passed on, so the caller can tell a cancelled run from a failed
        // one.
        error = outcome.error.isEmpty() ? (r == ResultCancelled ? tr("cancelled.") : tr("the calculation failed."))
                                        : outcome.error;
        return r;
    }

    // The run succeeded: its result replaces the stored one.
    m_varCount = int(p);
    // Remembers which variables the run saw. cutToSelection and sameMethodAs need this to
    // recognise them in other data.
    m_source = Variables::of(*matrix);
    m_varList.clear();
    const QVector<QStringList>& colNames = matrix->getColNames();
    // One name per variable is needed, because loading refuses a list of another length. A missing
    // or empty name is replaced by the 1-based column number: column 4 becomes "5".
    for (arma::uword j = 0; j < p; ++j) {
        QString name;
        if (!colNames.isEmpty() && int(j) < colNames.first().size())
            name = colNames.first().at(int(j));
        m_varList << (name.isEmpty() ? QString::number(j + 1) : name);
    }
    m_values = std::move(outcome.values);
    m_noiseStored = int(outcome.noiseCount);
    m_loadings = std::move(outcome.loadings);
    m_correlations = std::move(outcome.correlations);
    m_direct = std::move(outcome.direct);
    return ResultOk;
}

// Runs the method if there is no result yet or if y names are given, and cuts the matrix in either
// case. Without y names a stored result is applied as it is, which lets new data be cut to the
// earlier selection. Returns 0 on success; failures go through failRun with the node name in the
// message.
int NodeCommandVarSel::Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool,
                                    const KVB_OrvaneDLL_Control_Data& control)
{
    try {
        if (isFolderType(GetNodeType()))
            return failRun(tr("%1: this entry is a group of methods, not a method.").arg(GetName()));
        if (!matrix || !matrix->getMat() || matrix->isMatEmpty())
            return failRun(tr("%1: there are no data to select variables from.").arg(GetName()));
        QString error;
        // Applying a stored selection: no y names are given.
        if (!yNames.isEmpty() || !hasResult()) {
            // Has to precede the run and the selection, so that the user hears about forced
            // variables these data do not have.
            const QString dropped = dropForcedBeyond(matrix->getMat()->n_cols);
            if (!dropped.isEmpty())
                sendMsg(dropped, 0, 0);
            const Result r = runMethod(matrix, yNames, control, error);
            // Leaves before selectNow and makeResultNode, so the earlier selection and its window
            // node stay together with the earlier result.
            if (r != ResultOk)
                return failRun(tr("%1: %2").arg(GetName(), error), r);
            selectNow();
            makeResultNode();
        }
        // The result is kept: a lower threshold or a larger count selects
        // again without a new run. The data cannot be cut to nothing.
        if (m_selected.is_empty())
            return failRun(tr("%1: no variable is selected.").arg(GetName()), ResultNothingSelected);
        if (!cutToSelection(matrix, error))
            return failRun(tr("%1: %2").arg(GetName(), error));
        // Exceptions from the computation or from the matrix library end in the handlers below as
        // a failed run. bad_alloc stands before std::exception, its base class, or its own result
        // code would not be reached.
        return 0;
    } catch (const std::bad_alloc&) {
        return failRun(tr("%1: not enough memory for the computation.").arg(GetName()), ResultOutOfMemory);
    } catch (const std::exception& e) {
        return failRun(tr("%1: %2").arg(GetName(), computationFailedMessage(e)));
    } catch (...) {
        return failRun(tr("%1: calculation failed.").arg(GetName()));
    }
}

// Cuts the matrix to m_selected without changing the command, so one selection can be applied to
// several matrices. Returns false with the reason in error.
bool NodeCommandVarSel::cutToSelection(NodeMatrix* matrix, QString& error) const
{
    if (!matrix || !matrix->getMat()) {
        error = tr("there are no data to select variables from.");
        return false;
    }
    if (m_selected.is_empty()) {
        error = tr("no variable is selected.");
        return false;
    }
    QVector<int> kept;
    for (unsigned int i : m_selected) {
        // Loading without a stored result cannot check the selection against a count, so it is
        // checked here before it is used as positions.
        if (i >= unsigned(m_varCount)) {
            error = tr("the selection names variable %1 of %2.").arg(qulonglong(i) + 1).arg(m_varCount);
            return false;
        }
        kept << int(i);
    }
    // The data must hold the variables the selection was made on (by GUID,
    // wavelength or, where neither is known, count), or just those it kept.
    Variables source = m_source;
    // The positions in kept refer to the data of the run, not to the matrix at hand; the copy of
    // the description is what translates between the two.
    source.count = m_varCount;
    VariableMatch::Rules rules;
    rules.model = false;
    return cutToVariables(*matrix, source, kept, error, rules);
}

// Finds the window node by its type among the children. Null if the type has no window or no run
// has made the node yet.
NodeVarSelPlotBase* NodeCommandVarSel::resultNode() const
{
    const int type = resultNodeType();
    if (type == 0)
        return nullptr;
    for (NodeBase* child : GetChildren())
        if (child->GetNodeType() == type)
            return qobject_cast<NodeVarSelPlotBase*>(child);
    return nullptr;
}

void NodeCommandVarSel::makeResultNode()
{
    // One result node per command; a new run keeps the one there (its curve
    // styles) and it reads the new result through the command.
    NodeVarSelPlotBase* node = resultNode();
    if (!node) {
        const int type = resultNodeType();
        // A type without a window is no error: the command works, it just has nothing to show.
        if (type == 0)
            return;
        node = qobject_cast<NodeVarSelPlotBase*>(NodeFactrory::CreateNode(type));
        if (!node)
            return;
        PushBackChildNode(node);
    }
    // Done for a found node as well as for a new one, so that both point to this command after a
    // run.
    node->setCommand(this);
}

// The common values go into <VarSel>, before the declared parameters'
// <Parameters>; the stored result into <VarSelResult> after them.
void NodeCommandVarSel::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    // The base class part comes first here and on loading.
    NodeBase::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("VarSel"));
    e.setAttribute(QStringLiteral("threshold"), XmlText::doubleToText(m_threshold));
    e.setAttribute(QStringLiteral("maxVarNum"), m_maxVarNum);
    e.setAttribute(QStringLiteral("forcedIn"), joinIndices(m_forcedIn));
    e.setAttribute(QStringLiteral("forcedOut"), joinIndices(m_forcedOut));
    // Stored with the settings, not with the result, so a selection is written even when no result
    // is.
    e.setAttribute(QStringLiteral("selected"), joinIndices(m_selected));
    content.appendChild(e);
    saveDeclaredParms(doc, content);
    // Left out if the three vectors are empty. Loading takes a missing element as empty vectors,
    // so nothing is lost.
    if (!m_cvIndex.is_empty() || !m_xWeights.is_empty() || !m_yWeights.is_empty()) {
        QDomElement m = doc.createElement(QStringLiteral("VarSelModel"));
        m.setAttribute(QStringLiteral("cvIndex"), joinIndices(m_cvIndex));
        XMLIO::saveMatrix(doc, m, QStringLiteral("XWeights"), arma::mat(m_xWeights));
        XMLIO::saveMatrix(doc, m, QStringLiteral("YWeights"), arma::mat(m_yWeights));
        content.appendChild(m);
    }
    if (hasResult()) {
        QDomElement r = doc.createElement(QStringLiteral("VarSelResult"));
        r.setAttribute(QStringLiteral("varCount"), m_varCount);
        // Needed on loading to check the width of the values, which have varCount + noiseCount
        // columns unless they hold one row per variable.
        r.setAttribute(QStringLiteral("noiseCount"), m_noiseStored);
        r.setAttribute(QStringLiteral("direct"), joinIndices(m_direct));
        XMLIO::saveStringList(doc, r, QStringLiteral("VarList"), m_varList, false);
        // Written when there is one GUID per variable; loading refuses a list of another length.
        if (m_source.guids.size() == m_varCount)
            XMLIO::saveStringList(doc, r, QStringLiteral("SourceGUIDs"), m_source.guids, true);
        if (m_source.hasAxis())
            XMLIO::saveMatrix(doc, r, QStringLiteral("SourceAxis"), arma::mat(m_source.axis));
        XMLIO::saveMatrix(doc, r, QStringLiteral("Values"), m_values);
        XMLIO::saveMatrix(doc, r, QStringLiteral("Loadings"), m_loadings);
        XMLIO::saveMatrix(doc, r, QStringLiteral("Correlations"), m_correlations);
        content.appendChild(r);
    }
}

// Reads into local copies, checks them against each other and assigns at the end. A
// FileFormatError thrown by these checks thus leaves the selection settings and the result of this
// class as they were.
void NodeCommandVarSel::ReadFromXML_Content(QDomElement& content)
{
    NodeBase::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("VarSel"));
    // Everything is read and checked before anything is taken.
    double threshold = m_threshold;
    int maxVarNum = m_maxVarNum;
    arma::Col<unsigned int> in = m_forcedIn, out = m_forcedOut, selected = m_selected;
    // Without the element the present settings stay. With it, a missing index attribute reads as
    // an empty string and gives an empty list.
    if (!e.isNull()) {
        threshold = readDouble(e, QStringLiteral("threshold"), threshold);
        maxVarNum = NodeContentIO::readInt(e, QStringLiteral("maxVarNum"), maxVarNum, 0, kMaxCount);
        in = splitIndices(e.attribute(QStringLiteral("forcedIn")), tr("forced-in index"));
        out = splitIndices(e.attribute(QStringLiteral("forcedOut")), tr("forced-out index"));
        selected = splitIndices(e.attribute(QStringLiteral("selected")), tr("selected index"));
    }
    // Unlike the settings above, these start empty: a file without the element clears vectors set
    // before.
    arma::Col<unsigned int> cvIndex;
    arma::rowvec xw, yw;
    const QDomElement m = content.firstChildElement(QStringLiteral("VarSelModel"));
    if (!m.isNull()) {
        cvIndex = splitIndices(m.attribute(QStringLiteral("cvIndex")), tr("segment"));
        const arma::mat a = XMLIO::readMatrix(m, QStringLiteral("XWeights"));
        const arma::mat b = XMLIO::readMatrix(m, QStringLiteral("YWeights"));
        // The weights were saved as matrices of one row. Another shape could not be assigned to
        // the row vectors below, and an infinite or NaN weight is refused as takeMethodParms
        // refuses it.
        if ((!a.is_empty() && a.n_rows != 1) || (!b.is_empty() && b.n_rows != 1) || !a.is_finite() || !b.is_finite())
            throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: bad weights"));
        if (!a.is_empty())
            xw = a;
        if (!b.is_empty())
            yw = b;
    }
    // Starting values for a command without a stored result. They are assigned as well, so an old
    // result does not survive the loading of a file that has none.
    int varCount = 0, noise = 0;
    QStringList varList;
    arma::mat values, loadings, correlations;
    arma::Col<unsigned int> direct;
    Variables source;
    const QDomElement r = content.firstChildElement(QStringLiteral("VarSelResult"));
    if (!r.isNull()) {
        varCount = NodeContentIO::readInt(r, QStringLiteral("varCount"), 0, 0, kMaxCount);
        noise = NodeContentIO::readInt(r, QStringLiteral("noiseCount"), 0, 0, kMaxCount);
        direct = splitIndices(r.attribute(QStringLiteral("direct")), tr("selected index"));
        varList = XMLIO::readStringList(r, QStringLiteral("VarList"), false);
        values = XMLIO::readMatrix(r, QStringLiteral("Values"));
        loadings = XMLIO::readMatrix(r, QStringLiteral("Loadings"));
        correlations = XMLIO::readMatrix(r, QStringLiteral("Correlations"));
        // The windows index the values with the selection and the forced
        // lists: a result that does not hold them is refused.
        if (varList.size() != varCount)
            throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: variable list does not match the count"));
        // The shape must be the one criterion expects. With 100 variables and 50 noise columns,
        // 150 columns pass and 100 are refused; a moving-window result needs 100 rows instead.
        if (!values.is_empty()
            && (oneRowPerVariable() ? values.n_rows != arma::uword(varCount)
                                    : values.n_cols != arma::uword(varCount + noise)))
            throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: result values do not match the count"));
        if ((!loadings.is_empty() && loadings.n_cols != arma::uword(varCount))
            || (!correlations.is_empty() && correlations.n_cols != arma::uword(varCount)))
            throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: S-plot values do not match the count"));
        for (unsigned int i : direct)
            if (i >= unsigned(varCount))
                throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: selection beyond the variables"));
        // The variables the run was made on (absent in earlier files).
        source.count = varCount;
        // An empty list is accepted and means that the variables are not known by GUID; a partial
        // one would assign GUIDs to the wrong variables.
        source.guids = XMLIO::readStringList(r, QStringLiteral("SourceGUIDs"), true);
        if (!source.guids.isEmpty() && source.guids.size() != varCount)
            throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: the variables do not match the count"));
        const arma::mat axis = XMLIO::readMatrix(r, QStringLiteral("SourceAxis"));
        if (!axis.is_empty()) {
            if (axis.n_rows != 1 || axis.n_cols != arma::uword(varCount) || !axis.is_finite())
                throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: the wavelengths do not match the count"));
            source.axis = axis;
        }
    }
    // Without a result there is no variable count to compare with, so the selection is taken as
    // read.
    if (!r.isNull())
        for (unsigned int i : selected)
            if (i >= unsigned(varCount))
                throw FileFormatError(NodeCommandVarSel::tr("NodeCommandVarSel: selection beyond the variables"));
    // Comes after the checks above, so a file they refuse does not get as far as changing the
    // declared parameters.
    readDeclaredParms(content);
    m_threshold = threshold;
    m_maxVarNum = maxVarNum;
    m_forcedIn = in;
    m_forcedOut = out;
    m_selected = selected;
    m_cvIndex = cvIndex;
    m_xWeights = xw;
    m_yWeights = yw;
    m_varCount = varCount;
    m_noiseStored = noise;
    m_varList = varList;
    m_values = values;
    m_loadings = loadings;
    m_correlations = correlations;
    m_direct = direct;
    m_source = source;
    // Forced indices beyond the stored variables (typed before a run) are
    // kept as typed; the next selection drops them with a message.
}

// Same flow as the base class, but with the model() table, so the shared model parameters are
// declared, saved and loaded.
NodeCommandVarSelXY::NodeCommandVarSelXY(const QString& name, NodeBase* parent)
    : NodeCommandVarSel(name, parent, VarSelTables::model())
{
}

// For a method that brings its own table; the table is passed on unchanged.
NodeCommandVarSelXY::NodeCommandVarSelXY(const QString& name, NodeBase* parent, const ParmTable& table)
    : NodeCommandVarSel(name, parent, table)
{
}

} // namespace Interfaces
} // namespace KVB
