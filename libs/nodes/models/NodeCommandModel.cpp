/*
 * Checks and stores the parameters of a model command, fits the model to a data matrix and saves
 * the command to XML. A run goes through Apply2Matrix, which discards an earlier unclaimed model,
 * calls run and turns exceptions into error codes. run picks the y columns, lays out the
 * cross-validation segments, fits and builds the model node, which then waits in m_pending. The
 * caller claims it with takeModel and owns it from then on; an unclaimed one is deleted by the
 * next run or with the command.
 */
#include "nodes/models/NodeCommandModel.h"

#include <QCoreApplication>

#include <new>

#include "algorithms/ResultText.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/io/FileFormatError.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/ModelStatistics.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/ModelParameterLimits.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModel.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"
#include "nodes/core/ProgressRelay.h"

namespace KVB {
namespace Interfaces {

// The order of the tests counts: min() and max() throw on an empty list, and the finiteness test
// comes before the comparison because NaN does not compare. An X weight of 0 passes, a Y weight of
// 0 does not. The largest accepted segment number is 9999999, one below the limit, while a list
// may have the full 10000000 entries.
QString modelListsCheck(const ModelParms& p)
{
    const double most = ModelParameterLimits::kMaxCount;
    if (p.xWeights.n_elem > most || p.yWeights.n_elem > most || p.cvIndex.n_elem > most)
        return NodeCommandModel::tr("a segment vector or weight list is too long");
    if (!p.xWeights.is_finite() || (!p.xWeights.is_empty() && p.xWeights.min() < 0.0))
        return NodeCommandModel::tr("X weights must be finite and not negative");
    if (!p.yWeights.is_finite() || (!p.yWeights.is_empty() && p.yWeights.min() <= 0.0))
        return NodeCommandModel::tr("Y weights must be finite and positive");
    if (!p.cvIndex.is_empty() && p.cvIndex.max() >= unsigned(ModelParameterLimits::kMaxCount))
        return NodeCommandModel::tr("a segment number is too large");
    return QString();
}

// Algorithm codes run from 0 to 2 here, with 1 as the default. The table is built on first use and
// shared by the commands that declare it.
const ParmTable& NodeCommandModel::table()
{
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModel", 2, 1);
    return t;
}

NodeCommandModel::NodeCommandModel(const QString& name, NodeBase* parent)
    : NodeCommand(name.isEmpty() ? tr("Modeling") : name, parent)
{
    declareModelParms(table());
}

// Frees a model that was fitted but never claimed through takeModel.
NodeCommandModel::~NodeCommandModel()
{
    delete m_pending;
}

// All or nothing. The new values are put in place first, because the check reads the command's own
// parameter block, and the old ones are restored if it objects. Fields a derived command adds to
// the block are not changed, but they are checked along with the rest.
bool NodeCommandModel::setParms(const ModelParms& parms)
{
    const ModelParms old = *m_model;
    *m_model = parms;
    if (parmTable()->check(m_modelParms).isEmpty())
        return true;
    *m_model = old;
    return false;
}

// Collects all values in a copy and submits it once, so that values are judged together and one
// bad value leaves the command unchanged.
bool NodeCommandModel::setModelParms(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start,
                                     const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                     const arma::rowvec& yWeights, int center, int scale)
{
    ModelParms p = parms();
    p.algorithm = algorithm;
    p.setCrossValidation(cvType, yOrder, fold, start, cvIndex);
    p.maxPC = maxPC;
    p.xWeights = xWeights;
    p.yWeights = yWeights;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

// Read from the declared range, so it follows the table of a derived command; 0 if the table has
// no such field.
int NodeCommandModel::maxAlgorithm() const
{
    const ParmField* f = parmTable()->field(QStringLiteral("algorithm"));
    return f ? int(f->max) : 0;
}

bool NodeCommandModel::hasValidParameters() const
{
    return parmTable()->check(m_modelParms).isEmpty();
}

// A command type that no registered kind names counts as not cross-validated.
bool NodeCommandModel::crossValidated() const
{
    const ModelKind* kind = ModelKinds::ofCommand(GetNodeType());
    return kind && kind->takes(ModelKind::CrossValidated);
}

// Null if the command has no parent or its parent is not a batch.
const NodeBatchTreatment* NodeCommandModel::ownBatch() const
{
    return qobject_cast<const NodeBatchTreatment*>(GetParent());
}

// Only the scalars are taken over: the assignment through the base type leaves the segment vector
// and the weights as they are. If the combination is refused, the command silently keeps its old
// parameters.
void NodeCommandModel::applyRecord(const CommandModelRecord* record)
{
    if (!record)
        return;
    ModelParms p = parms();
    static_cast<ModelScalars&>(p) = record->parms();
    setParms(p);
}

// Passes ownership to the caller. A second call returns null until another run has succeeded.
NodeModelX* NodeCommandModel::takeModel()
{
    NodeModelX* model = m_pending;
    m_pending = nullptr;
    return model;
}

// Reports the problem under the command's name and hands the code back, so that an error path is a
// single return statement.
int NodeCommandModel::fail(int code, const QString& message)
{
    sendMsg(QStringLiteral("%1: %2").arg(GetName(), message), 1);
    return code;
}

void NodeCommandModel::warn(const QString& message)
{
    sendMsg(QStringLiteral("%1: %2").arg(GetName(), message), 1);
}

int NodeCommandModel::refuseOutOfRange()
{
    return fail(ResultError, ModelStats::magnitudeMessage());
}

// On success the model is left in m_pending; on an exception nothing is left there.
int NodeCommandModel::Apply2Matrix(NodeMatrix* x, QStringList yNames, bool /*flag*/,
                                   const KVB_OrvaneDLL_Control_Data& control)
{
    delete m_pending;
    m_pending = nullptr;
    try {
        const int code = run(x, yNames, control);
        // Qt allows an object to be moved only from the thread it currently lives in, so this must
        // happen here, on the worker, before the call returns.
        if (code == 0 && m_pending && m_pending->thread() != thread()) {
            // Built on a worker thread: hand the nodes to the thread of the
            // command (the project's), where the tree and its views live.
            m_pending->moveToThread(thread());
            for (NodeBase* node : m_pending->GetChildrenAll())
                node->moveToThread(thread());
        }
        // Codes other than 0 come back unchanged; run has already reported the reason through
        // fail.
        return code;
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, from which bad_alloc derives.
        // Each handler deletes the pending model, since the exception may have come after it was
        // stored.
        delete m_pending;
        m_pending = nullptr;
        return fail(
            ResultOutOfMemory,
            QCoreApplication::translate("KVB::Interfaces::NodeCommandModel", "Not enough memory for the model."));
    } catch (const std::exception& e) {
        delete m_pending;
        m_pending = nullptr;
        return fail(ResultError, computationFailedMessage(e));
    } catch (...) {
        delete m_pending;
        m_pending = nullptr;
        return fail(ResultError, QCoreApplication::translate("KVB::Interfaces::NodeCommandModel", "The model failed."));
    }
}

// The same run with the model handed straight to the caller, who then owns it; out is null after
// any failure.
int NodeCommandModel::Apply2Matrix(NodeBase*& out, NodeMatrix* x, const QStringList& yNames, bool flag,
                                   const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    const int code = Apply2Matrix(x, yNames, flag, control);
    if (code == 0)
        out = takeModel();
    return code;
}

// Each step returns with its own message, and the model node is only created once the fit has
// succeeded and its numbers are usable.
int NodeCommandModel::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (GetNodeType() == NodeType::CommandModel)
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                                "This entry is a group of methods, not a method."));
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    const arma::mat& X = *x->getMat();
    const arma::uword n = X.n_rows;

    arma::mat Y;
    QStringList yTitles;
    QString error;
    const LatentModelKind kind = modelKind();
    // PCA has no responses, so Y stays empty for it and names passed in yNames are ignored.
    if (kind != LatentModelKind::PCA && !selectY(*x, yNames, Y, yTitles, error))
        return fail(ResultError, error);

    LatentModelParameters params;
    // Only the first response is passed on: with several, it alone decides the order when the
    // segments are laid out by sorted y.
    if (!latentParameters(n, Y.is_empty() ? arma::vec() : arma::vec(Y.col(0)), control, params, error))
        return fail(ResultError, error);
    // Must follow latentParameters, which sets the kind to PLS whatever the command is.
    params.kind = kind;

    LatentModelResult result;
    const Result status = Models::fitLatentModel(X, Y, params, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // A fit may succeed and still give numbers the result cannot hold; it is then refused with a
    // message instead of being stored.
    if (!result.representable)
        return refuseOutOfRange();

    std::unique_ptr<NodeModel> model(createModelNode());
    if (!model)
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModel", "This command builds no model."));
    return keepNewModel(std::move(model),
                        [&](NodeModel& m) { m.setModel(kind, result, *x, yTitles, ownBatch()); });
}

// Returns an empty text if the run can go ahead, otherwise the reason. Both run and prepare rely
// on it before they touch the matrix.
QString NodeCommandModel::inputProblem(const NodeMatrix* x) const
{
    if (!hasValidParameters())
        return QCoreApplication::translate("KVB::Interfaces::NodeCommandModel", "The parameters are out of range.");
    if (!x || x->isMatEmpty())
        return QCoreApplication::translate("KVB::Interfaces::NodeCommandModel", "There are no data to model.");
    return QString();
}

int NodeCommandModel::fitFailed(int code, const QString& message)
{
    return fail(code, message.isEmpty() ? QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                                                      "The model could not be fitted.")
                                        : message);
}

// The common start of commands that need at most one response: checks the input and, if withY is
// set, fetches the first selected y column with its title. Without withY, y and title are left as
// they were passed in.
bool NodeCommandModel::prepare(NodeMatrix* x, const QStringList& yNames, bool withY, arma::vec& y, QString& title,
                               QString& error) const
{
    if (const QString why = inputProblem(x); !why.isEmpty()) {
        error = why;
        return false;
    }
    if (!withY)
        return true;
    arma::mat Y;
    QStringList titles;
    if (!selectY(*x, yNames, Y, titles, error))
        return false;
    // A successful selectY guarantees at least one column and one title, so both accesses are
    // valid.
    y = Y.col(0);
    title = titles.first();
    return true;
}

// Translates the stored parameters into those of the fit. It fails only if the cross-validation
// division does not suit the n samples, and then error says why.
bool NodeCommandModel::latentParameters(arma::uword n, const arma::vec& y, const KVB_OrvaneDLL_Control_Data& control,
                                        LatentModelParameters& params, QString& error) const
{
    params.kind = LatentModelKind::PLS;
    params.algorithm = m_model->algorithm;
    params.maxComponents = m_model->maxPC;
    takeRunSettings(params, control);
    params.yWeights = m_model->yWeights;
    if (!segments(n, y, params.cvIndex, error))
        return false;
    // These two settings come from switches outside the command's parameters and are read anew for
    // each run.
    params.computeXResiduals = gCalculate_x_residual;
    params.t2LimitF = gHotellingT2_limit_F;
    return true;
}

// Takes ownership of the model and replaces the one waiting, which is deleted first; the same
// pointer must therefore not be handed in twice.
int NodeCommandModel::keepModel(NodeModelX* model)
{
    delete m_pending;
    m_pending = model;
    return ResultOk;
}

// Copies the chosen y columns into Y, in the order of yNames, or all columns if no names are
// given. Fails with a message in error if a name is unknown, none or too many columns result, or a
// chosen value is missing.
bool NodeCommandModel::selectY(const NodeMatrix& x, const QStringList& yNames, arma::mat& Y, QStringList& titlesOut,
                               QString& error) const
{
    const arma::mat& allY = *x.getY();
    const QVector<QString>& titles = x.getY_Title();
    std::vector<arma::uword> cols;
    if (yNames.isEmpty()) {
        for (arma::uword j = 0; j < allY.n_cols; ++j)
            cols.push_back(j);
    } else {
        for (const QString& name : yNames) {
            const int j = titles.indexOf(name);
            // A title alone is not enough: there must be a column behind it, and Y must have as
            // many rows as the data.
            if (j < 0 || arma::uword(j) >= allY.n_cols || allY.n_rows != x.getMat()->n_rows) {
                error = QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                                    "The data have no dependent variable y \"%1\".")
                            .arg(name);
                return false;
            }
            cols.push_back(arma::uword(j));
        }
    }
    if (cols.empty()) {
        error = QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                            "The model needs a dependent variable y.");
        return false;
    }
    if (cols.size() > size_t(maxResponses())) {
        error = QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                            "The model takes %1 dependent variable y, %2 were given.")
                    .arg(maxResponses())
                    .arg(cols.size());
        return false;
    }
    Y.set_size(allY.n_rows, cols.size());
    titlesOut.clear();
    for (size_t k = 0; k < cols.size(); ++k) {
        Y.col(k) = allY.col(cols[k]);
        // There may be fewer titles than columns; an empty title keeps titlesOut as long as Y is
        // wide.
        titlesOut.append(int(cols[k]) < titles.size() ? titles.at(int(cols[k])) : QString());
    }
    // Samples added without reference values (an import that appends new
    // samples leaves their Y empty) are named here, before the algorithm
    // library refuses the whole Y without saying which samples lack it.
    error = missingYMessage(x, Y);
    return error.isEmpty();
}

// Empty if every value is finite. Otherwise a sample counts as missing as soon as one of its
// selected y values is, and it is named by its label or, without one, by its row number counted
// from 1.
QString NodeCommandModel::missingYMessage(const NodeMatrix& x, const arma::mat& Y)
{
    if (Y.is_finite())
        return QString();
    const QVector<QStringList>& names = x.getRowNames();
    const QStringList noNames;
    const QStringList& first = names.isEmpty() ? noNames : names.first();
    int count = 0;
    QStringList shown;
    for (arma::uword i = 0; i < Y.n_rows; ++i) {
        if (Y.row(i).is_finite())
            continue;
        ++count;
        // Counting goes on after the list is full, so that the message can give the true total.
        if (shown.size() >= kMissingYNamesShown)
            continue;
        const QString name = int(i) < first.size() ? first.at(int(i)).trimmed() : QString();
        shown.append(name.isEmpty() ? QString::number(i + 1) : name);
    }
    const QString list = shown.join(QStringLiteral(", "));
    // If 12 samples lack Y and 5 are listed, the text ends with "and 7 more". The three texts go
    // into one arg call, which replaces all markers at once, so a % sign in a sample name is not
    // taken for a marker.
    if (count > shown.size())
        return tr("Y is missing for %1 samples: %2 and %3 more. Enter their Y values or leave them out of the model.")
            .arg(QString::number(count), list, QString::number(count - shown.size()));
    if (count == 1)
        return tr("Y is missing for 1 sample: %1. Enter its Y value or leave it out of the model.").arg(list);
    return tr("Y is missing for %1 samples: %2. Enter their Y values or leave them out of the model.")
        .arg(QString::number(count), list);
}

// Leaves index empty and returns true if no cross-validation is wanted; otherwise index holds one
// segment number per sample.
bool NodeCommandModel::segments(arma::uword n, const arma::vec& y, arma::Col<unsigned int>& index,
                                QString& error) const
{
    // The stored vector for a custom division of these samples, otherwise
    // the division the kind asks for; no segments means no cross-validation.
    const ModelParms& p = *m_model;
    index.reset();
    // Leave-one-out does not depend on the number of segments, so a count of 0 switches off only
    // the other kinds.
    if (p.fold <= 0 && p.cvType != CV_LeaveOneOut)
        return true;
    // A stored vector is used only if it has one entry per sample. One of another length, say 40
    // entries for 50 samples, is passed over and the request goes to makeCVindex.
    if (p.cvType == CV_Custom && p.cvIndex.n_elem == n) {
        index = p.cvIndex;
    } else if (Gfun::makeCVindex(CV_Type(p.cvType), p.fold, p.start, int(n), index) != ResultOk) {
        error = Gfun::cvIndexProblem(CV_Type(p.cvType), p.fold, p.start, int(n));
        if (error.isEmpty())
            error = QCoreApplication::translate("KVB::Interfaces::NodeCommandModel",
                                                "The cross-validation division does not fit the %1 samples.")
                        .arg(n);
        return false;
    }
    // Reordering needs one y value per sample. PCA passes an empty y, so its segments stay in the
    // original order even if sorting is set. A stored custom vector is reordered too.
    if (p.cvYOrder == CV_Y_Sorted && y.n_elem == n) {
        arma::Col<unsigned int> sorted;
        Gfun::applyYOrder(index, y, CV_Y_Sorted, sorted);
        index = sorted;
    }
    return true;
}

// ---------------------------------------------------------------- persistence

void NodeCommandModel::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommand::Save2XML_Content(doc, content);
    // The base class has to write first: it creates the element with the scalars, to which the
    // three lists are added here.
    QDomElement e = content.firstChildElement(QStringLiteral("ModelParameters"));
    const ModelParms& p = *m_model;
    QVector<int> index;
    index.reserve(int(p.cvIndex.n_elem));
    // The cast loses nothing, since the parameter check keeps segment numbers below 10000000.
    for (unsigned int v : p.cvIndex)
        index.append(int(v));
    XmlText::appendTextElement(doc, e, QStringLiteral("CVIndex"), XmlText::joinInts(index));
    XMLIO::saveMatrix(doc, e, QStringLiteral("XWeights"), arma::mat(p.xWeights));
    XMLIO::saveMatrix(doc, e, QStringLiteral("YWeights"), arma::mat(p.yWeights));
}

namespace {

// A missing or empty element gives an empty list, which means a weight of 1 for every variable.
// With strict set the minimum itself is refused: for a minimum of 0, a weight of 0 passes for X
// and throws for Y.
arma::rowvec readModelWeights(const QDomElement& e, const QString& tag, double minimum, bool strict)
{
    if (e.firstChildElement(tag).isNull())
        return arma::rowvec();
    const arma::mat m = XMLIO::readMatrix(e, tag);
    if (m.is_empty())
        return arma::rowvec();
    // Emptiness has been dealt with above, as min() needs at least one element.
    if (m.n_rows != 1 || m.n_cols > arma::uword(ModelParameterLimits::kMaxCount) || !m.is_finite()
        || (strict ? m.min() <= minimum : m.min() < minimum))
        throw FileFormatError(NodeCommandModel::tr("Model command: bad %1.").arg(tag));
    return arma::rowvec(m);
}

} // namespace

void NodeCommandModel::ReadFromXML_Content(QDomElement& content)
{
    // The lists are read first and taken last, after the declared fields
    // (all or nothing), so that a bad value leaves the command as it was.
    const QDomElement e = content.firstChildElement(QStringLiteral("ModelParameters"));
    arma::Col<unsigned int> cvIndex;
    arma::rowvec xw, yw;
    if (!e.isNull()) {
        using L = ModelParameterLimits;
        const QString indexText = NodeContentIO::readText(e, QStringLiteral("CVIndex"));
        // Allows 16 characters per number, 160000000 in all, and stops an oversized text before it
        // is split.
        if (indexText.size() > 16 * L::kMaxCount)
            throw FileFormatError(NodeCommandModel::tr("Model command: segment vector too long."));
        const QVector<int> index = XmlText::splitInts(indexText);
        cvIndex.set_size(arma::uword(index.size()));
        for (int i = 0; i < index.size(); ++i) {
            // Negative numbers must be caught before the cast below, which would turn -1 into a
            // huge unsigned value.
            if (index[i] < 0 || index[i] >= L::kMaxCount)
                throw FileFormatError(NodeCommandModel::tr("Model command: bad segment number %1.").arg(index[i]));
            cvIndex[arma::uword(i)] = unsigned(index[i]);
        }
        xw = readModelWeights(e, QStringLiteral("XWeights"), 0.0, false);
        yw = readModelWeights(e, QStringLiteral("YWeights"), 0.0, true);
    }
    // May throw as well, and at this point the lists of the command are still the old ones.
    NodeCommand::ReadFromXML_Content(content);
    // Without a ModelParameters element the command keeps the lists it has; with one, a list
    // absent from it becomes empty.
    if (!e.isNull()) {
        m_model->cvIndex = cvIndex;
        m_model->xWeights = xw;
        m_model->yWeights = yw;
    }
}

} // namespace Interfaces
} // namespace KVB
