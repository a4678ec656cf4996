/*
 * Turns a stored model into one for another instrument, or refits it with added samples, and
 * applies the result to new sets. TransferRun::run treats up to four sets as the model's data
 * were, checks them, and has the batch's one command learn the transfer through runTransfer, which
 * wraps the virtual compute. PDS and CCA put a spectral map on a clone of the model, SB a slope
 * and offset; the update refits a copy of the model's own batch. The checks must come before
 * compute, which dereferences the slave matrix untested. A failure on slave or master ends the
 * run, while a refused validation or prediction set is left out and the model is kept.
 */
#include "nodes/predict/NodeCommandModelTransfer.h"

#include <QCoreApplication>

#include <memory>

#include "algorithms/ResultText.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/transfer/Transfer.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/core/KeptRefusals.h"
#include "nodes/core/Msg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"

namespace KVB {
namespace Interfaces {

namespace TransferSteps {

// A missing matrix counts as -1 columns, so it compares unequal to any real size and the checks
// need no null test of their own.
int cols(const NodeMatrix* m)
{
    return m && m->getMat() ? int(m->getMat()->n_cols) : -1;
}

int rows(const NodeMatrix* m)
{
    return m && m->getMat() ? int(m->getMat()->n_rows) : -1;
}

// The model's y names, empty for a model without y.
QStringList responsesOf(const NodeModelX& model)
{
    // A model that is not an XY model gives an empty list here. ownReference turns that into an
    // empty matrix, and the update refuses such a model.
    const auto* xy = qobject_cast<const NodeModelXY*>(&model);
    return xy ? xy->getYNames() : QStringList();
}

// The slave's own reference values titled like names, or empty.
arma::mat ownReference(const NodeMatrix& m, const QStringList& names)
{
    // The empty matrix is the signal for "no usable reference"; callers test it with is_empty()
    // and then fall back on the master or refuse.
    if (names.isEmpty())
        return arma::mat();
    const QVector<QString>& titles = m.getY_Title();
    const arma::mat& Y = *m.getY();
    arma::mat out(Y.n_rows, arma::uword(names.size()));
    for (int j = 0; j < names.size(); ++j) {
        // Columns are matched by exact title and come out in the order of names: names {A, B}
        // against titles {B, C, A} take columns 2 and 0 of Y. With duplicate titles the first one
        // counts.
        const int c = titles.indexOf(names.at(j));
        // One response without a column rejects the whole reference, as a partly filled matrix
        // would pass for a complete one. The second test covers a title list longer than Y.
        if (c < 0 || arma::uword(c) >= Y.n_cols)
            return arma::mat();
        out.col(arma::uword(j)) = Y.col(arma::uword(c));
    }
    // A single NaN or infinite value in the chosen columns also makes the reference unusable; rows
    // are not dropped, because they must stay paired with the samples.
    return out.is_finite() ? out : arma::mat();
}

// The calibration set of an update: train's rows, then every row of added
// `times` times, with train's variables (GUIDs, labels, axis) and name
// columns, the responses as y.
std::unique_ptr<NodeMatrix> augmentedSet(const NodeMatrix& train, const NodeMatrix& added, const arma::mat& trainY,
                                         const arma::mat& addedY, const QStringList& responses, arma::uword times)
{
    // Works on copies, so the model's training matrix stays as it was.
    arma::mat X = *train.getMat();
    arma::mat Y = trainY;
    // Stacks whole blocks: 40 training rows and 6 added rows with times = 5 give 40 + 6·5 = 70
    // rows. join_cols throws on differing column counts, so the caller compares them first.
    for (arma::uword r = 0; r < times; ++r) {
        X = arma::join_cols(X, *added.getMat());
        Y = arma::join_cols(Y, addedY);
    }
    // Each name column of train, continued with the added samples' column
    // of the same title (else their first, else their numbers).
    const QVector<QString>& titles = train.getRowNamesTitles();
    QVector<QStringList> names = train.getRowNames();
    for (int k = 0; k < names.size(); ++k) {
        int theirs = added.getRowNamesTitles().indexOf(titles.value(k));
        // theirs stays -1 only when the added set has no name columns at all; its samples are then
        // called #1, #2 and so on, starting again at #1 in each repetition.
        if (theirs < 0 && !added.getRowNames().isEmpty())
            theirs = 0;
        // The repetition is the outer loop and the sample the inner one, the same order in which
        // the rows were stacked, so each name stays with its row.
        for (arma::uword r = 0; r < times; ++r)
            for (int i = 0; i < int(added.getMat()->n_rows); ++i)
                names[k] << (theirs >= 0 ? added.getRowNames().at(theirs).value(i) : QStringLiteral("#%1").arg(i + 1));
    }
    // Every row gets a new GUID, the training rows included, so the repeated copies of one sample
    // remain distinct rows.
    QStringList rowGUIDs;
    for (arma::uword i = 0; i < X.n_rows; ++i)
        rowGUIDs << NodeBase::NewGUID();
    QStringList yGUIDs;
    QVector<QString> yTitles;
    for (const QString& y : responses) {
        yTitles << y;
        yGUIDs << NodeBase::NewGUID();
    }
    auto out = std::make_unique<NodeMatrix>(QCoreApplication::translate("KVB::Interfaces::NodeCommandModelUpdate_TR",
                                                                        "Updated Calibration Set"));
    // The column identity and the axis come from train alone; the added samples contribute rows,
    // names and y. A null result is refused by the caller.
    if (!out->resetData(out->GetName(), X, names, train.getColNames(), titles, train.getColNamesTitles(),
                        train.getRowNamesGUIDs(), train.getColNamesGUIDs(), rowGUIDs, train.getColGUIDs(), {}, Y,
                        yTitles, yGUIDs, *train.getX(), train.getX_Title(), train.getXrowGUIDs(), nullptr, false))
        return nullptr;
    return out;
}

} // namespace TransferSteps

// ---------------------------------------------------------------- base

int NodeCommandModelTransferBase::predictAsModel(const NodeModelX& model, const NodeMatrix& samples, arma::mat& y)
{
    // A model that reports no variable count skips this test and leaves the decision to
    // predictResponses.
    if (model.getXVariableCount() > 0 && samples.getMatCol() != model.getXVariableCount())
        return failRun(tr("Data not Matched with the Model! The samples have %1 variables, the model %2.")
                           .arg(samples.getMatCol())
                           .arg(model.getXVariableCount()),
                       -2);
    QString message;
    const int code = NewSampleResults::predictResponses(model, *samples.getMat(), y, message);
    return code != 0 ? failRun(message, code) : 0;
}

// Takes the first child that is a model and passes over other children. The result is null without
// one, which the callers turn into a refusal.
NodeModelX* NodeCommandModelTransferBase::model() const
{
    for (NodeBase* c : GetChildren())
        if (auto* m = qobject_cast<NodeModelX*>(c))
            return m;
    return nullptr;
}

// The default for methods that compare two sets of spectra; SB and the update override it, since
// the slave's own y can replace the master.
bool NodeCommandModelTransferBase::needsMaster(const NodeMatrix*, const QStringList&) const
{
    return true;
}

QString NodeCommandModelTransferBase::checkValidationSet(const NodeModelX* model, const NodeMatrix* validation)
{
    // An absent set has nothing to violate and passes, which lets callers hand in null for sets
    // they do not have.
    if (!model || !validation)
        return QString();
    if (TransferSteps::cols(validation) != model->getXVariableCount())
        return tr("No Matching of Datasets for Training and Validation.");
    // Looks for the titles alone, and the first response without one gives the reason. The values
    // themselves are not examined here.
    const QVector<QString>& titles = validation->getY_Title();
    for (const QString& y : TransferSteps::responsesOf(*model))
        if (!titles.contains(y))
            return tr("Validation Set has not Y :") + y;
    return QString();
}

QString NodeCommandModelTransferBase::checkPredictionSet(const NodeModelX* model, const NodeMatrix* prediction)
{
    if (!model || !prediction)
        return QString();
    if (TransferSteps::cols(prediction) != model->getXVariableCount())
        return tr("No Matching of Datasets for Training and Prediction.");
    return QString();
}

QString NodeCommandModelTransferBase::checkInputs(const NodeMatrix* slave, const NodeMatrix* master,
                                                  const NodeMatrix* validation, const NodeMatrix* prediction) const
{
    const NodeModelX* m = model();
    if (!m)
        return tr("Please Select Model First.");
    // Must come before the master test: needsMaster reads the slave's y, and the shape comparison
    // is made against this slave.
    if (!slave || slave->isMatEmpty() || TransferSteps::cols(slave) != m->getXVariableCount())
        return tr("No Matching of Datasets for Slave and Model.");
    // Equal row counts are required because row i of the master and row i of the slave stand for
    // the same transfer sample. A master that is not needed is not checked, whatever its shape.
    if (needsMaster(slave, TransferSteps::responsesOf(*m))
        && (!master || TransferSteps::rows(master) != TransferSteps::rows(slave)
            || TransferSteps::cols(master) != TransferSteps::cols(slave)))
        return tr("No Matching of Datasets for Master and Slave.");
    QString why = checkValidationSet(m, validation);
    if (why.isEmpty())
        why = checkPredictionSet(m, prediction);
    return why;
}

int NodeCommandModelTransferBase::runTransfer(NodeBase*& out, NodeMatrix* slave, NodeMatrix* master,
                                              const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    const NodeModelX* m = model();
    if (!m)
        return failRun(tr("Please Select Model First."));
    // Nothing thrown by compute as a standard exception leaves this method, and out is null after
    // every failure, so the caller has a node to own only when the code is 0.
    try {
        const int code = compute(out, *m, slave, master, yNames, control);
        if (code != 0) {
            delete out;
            out = nullptr;
        }
        return code;
    } catch (const std::bad_alloc&) {
        delete out;
        out = nullptr;
        return failRun(QCoreApplication::translate("KVB::Interfaces::NodeCommandModelTransfer", "Out of Memory!"), -4);
    } catch (const std::exception& e) {
        delete out;
        out = nullptr;
        return failRun(computationFailedMessage(e));
    }
}

// The ordinary run on one matrix has no place for a second set of spectra, so it is refused; the
// work goes through runTransfer.
int NodeCommandModelTransferBase::Apply2Matrix(NodeMatrix*, QStringList, bool, const KVB_OrvaneDLL_Control_Data&)
{
    return failRun(tr("%1 runs as a model transfer with master and slave spectra.").arg(GetName()));
}

// Clone of the model as the inner model of a new transfer node.
static NodeModelTransfer* newTransferNode(const NodeModelX& model, const QString& name)
{
    // Held by a smart pointer until the clone is in place, so a failed clone frees the half-made
    // node. After that the clone belongs to the node, and the caller owns the node.
    std::unique_ptr<NodeModelTransfer> t(new NodeModelTransfer(name));
    std::unique_ptr<NodeBase> inner(model.Clone());
    if (!inner)
        return nullptr;
    t->PushBackChildNode(inner.release());
    return t.release();
}

// ---------------------------------------------------------------- PDS

const ParmTable& NodeCommandModelTransfer_PDS::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandModelTransfer_PDS"),
                             {F::field<&P::window>("WindowSize", 1, 500, 5), F::field<&P::lvs>("LVs", 1, 500, 7),
                              F::field<&P::tolerance>("Tolerance", 0.0001, 0.9999, 0.0001),
                              F::field<&P::backgroundCorrection>("BackgroundCorrection", 0, 1, true)});
    return t;
}

NodeCommandModelTransfer_PDS::NodeCommandModelTransfer_PDS(NodeBase* parent)
    : NodeCommandModelTransferBase(tr("PDS Model Transfer"), parent)
{
    // m_parms is already zero-initialised at this point, since members are constructed before the
    // constructor body runs.
    declareParms(table(), &m_parms);
}

bool NodeCommandModelTransfer_PDS::setParm(int window, int lvs, double tolerance, bool backgroundCorrection)
{
    // Fills a copy and passes it through setParms, so the values take the same way in as any other
    // parameter set.
    Parms p = m_parms;
    p.window = window;
    p.lvs = lvs;
    p.tolerance = tolerance;
    p.backgroundCorrection = backgroundCorrection;
    return setParms(p);
}

int NodeCommandModelTransfer_PDS::clampComponents(int lvs, int masterRows)
{
    // With lvs = 7, a master of 5 samples gives 4 and one of 30 samples keeps 7. A master of one
    // sample would give 0, which the lower limit raises to 1.
    return std::max(1, std::min(lvs, masterRows - 1));
}

int NodeCommandModelTransfer_PDS::compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave,
                                          NodeMatrix* master, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    Transfer::PdsParameters p;
    p.window = m_parms.window;
    // The stored parameter is left alone; the limit applies to this run's copy, so a later, larger
    // master can use the full number again.
    p.components = clampComponents(m_parms.lvs, int(master->getMat()->n_rows));
    p.tolerance = m_parms.tolerance;
    p.backgroundCorrection = m_parms.backgroundCorrection;
    // The map is learned before any node is made, so a refusal has nothing to clean up. The master
    // is dereferenced without a test because needsMaster is true for this method and checkInputs
    // has required it.
    const Transfer::SpectralMap map = Transfer::pds(*master->getMat(), *slave->getMat(), p);
    if (map.status != ResultOk)
        return failRun(map.message, map.status);
    NodeModelTransfer* t = newTransferNode(model, tr("PDS Transferred Model"));
    if (!t)
        return failRun(tr("The model cannot be copied."));
    // The cloned model is not altered; the map is kept beside it, together with the node type that
    // tells which method made it.
    t->setSpectralMap(GetNodeType(), map.F, map.b);
    out = t;
    return 0;
}

// ---------------------------------------------------------------- CCA

NodeCommandModelTransfer_CCA::NodeCommandModelTransfer_CCA(NodeBase* parent)
    : NodeCommandModelTransferBase(tr("CCA Model Transfer"), parent)
{
}

int NodeCommandModelTransfer_CCA::compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave,
                                          NodeMatrix* master, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    // Like PDS, relies on checkInputs having required a master of the slave's shape.
    const Transfer::SpectralMap map = Transfer::cca(*master->getMat(), *slave->getMat());
    if (map.status != ResultOk)
        return failRun(map.message, map.status);
    NodeModelTransfer* t = newTransferNode(model, tr("CCA Transferred Model"));
    if (!t)
        return failRun(tr("The model cannot be copied."));
    t->setSpectralMap(GetNodeType(), map.F, map.b);
    out = t;
    return 0;
}

// ---------------------------------------------------------------- slope/bias

NodeCommandModelTransfer_SB::NodeCommandModelTransfer_SB(NodeBase* parent)
    : NodeCommandModelTransferBase(tr("SB Model Transfer"), parent)
{
}

bool NodeCommandModelTransfer_SB::needsMaster(const NodeMatrix* slave, const QStringList& yNames) const
{
    // A master is needed unless the slave has a finite column for every response; compute makes
    // the same test, so the check and the computation agree on the source of the reference.
    return !slave || TransferSteps::ownReference(*slave, yNames).is_empty();
}

int NodeCommandModelTransfer_SB::compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave,
                                         NodeMatrix* master, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    arma::mat reference = TransferSteps::ownReference(*slave, TransferSteps::responsesOf(model));
    if (reference.is_empty()) {
        // A slave without usable y leaves the master's predictions as the only reference, so
        // without a master there is nothing to fit against.
        if (!master)
            return failRun(tr("No Matching of Datasets for Master and Slave."), -2);
        if (const int code = predictAsModel(model, *master, reference); code != 0)
            return code;
    }
    arma::mat predicted;
    if (const int code = predictAsModel(model, *slave, predicted); code != 0)
        return code;
    // Both matrices have one row per transfer sample and one column per response. Where the
    // reference came from the master, the equal row counts of checkInputs keep the pairs together.
    const Transfer::SlopeBias sb = Transfer::slopeBias(predicted, reference);
    if (sb.status != ResultOk)
        return failRun(sb.message, sb.status);
    NodeModelTransfer* t = newTransferNode(model, tr("SB Transferred Model"));
    if (!t)
        return failRun(tr("The model cannot be copied."));
    // No spectral map is set here: this method corrects predicted values, not spectra.
    t->setSlopeBias(GetNodeType(), sb.slope, sb.offset);
    out = t;
    return 0;
}

// ---------------------------------------------------------------- model update

const ParmTable& NodeCommandModelUpdate_TR::table()
{
    using P = Parms;
    using F = ParmsOf<P>;
    static const ParmTable t(QStringLiteral("NodeCommandModelUpdate_TR"),
                             {F::field<&P::lvs>("LVs", 1, 500, 5), F::field<&P::window>("WindowSize", 1, 500, 5),
                              F::field<&P::tolerance>("Tolerance", 1, 500, 5),
                              F::field<&P::weight>("Weight", 1, 500, 5)});
    return t;
}

NodeCommandModelUpdate_TR::NodeCommandModelUpdate_TR(NodeBase* parent)
    : NodeCommandModelTransferBase(tr("TR Model Update"), parent)
{
    declareParms(table(), &m_parms);
}

bool NodeCommandModelUpdate_TR::setParm(int lvs, int window, int tolerance, int weight)
{
    Parms p = m_parms;
    p.lvs = lvs;
    p.window = window;
    p.tolerance = tolerance;
    p.weight = weight;
    return setParms(p);
}

bool NodeCommandModelUpdate_TR::needsMaster(const NodeMatrix* slave, const QStringList& yNames) const
{
    // The same rule as for slope/bias, as the added samples need y values from one source or the
    // other.
    return !slave || TransferSteps::ownReference(*slave, yNames).is_empty();
}

int NodeCommandModelUpdate_TR::compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave,
                                       NodeMatrix* master, const QStringList&, const KVB_OrvaneDLL_Control_Data& control)
{
    const QStringList responses = TransferSteps::responsesOf(model);
    NodeMatrix* train = model.getTrainMatrix();
    NodeBatchTreatment* batch = model.getBatch();
    // The loop does not stop at the first match, so the last model command of the batch counts.
    // The search in the cloned batch below works the same way and thus finds the counterpart of
    // this command.
    NodeCommandModel* fitted = nullptr;
    if (batch)
        for (NodeBase* c : batch->GetChildren())
            if (auto* cmd = qobject_cast<NodeCommandModel*>(c))
                fitted = cmd;
    if (!train || !fitted || train->isMatEmpty())
        return failRun(tr("Only models fitted with their own method and data can be updated."));
    // Tested before ownReference is called, because an empty list of names would look the same
    // there as missing reference values.
    if (responses.isEmpty())
        return failRun(tr("A model without y cannot be updated."));
    arma::mat reference = TransferSteps::ownReference(*slave, responses);
    if (reference.is_empty()) {
        if (!master)
            return failRun(tr("No Matching of Datasets for Master and Slave."), -2);
        if (const int code = predictAsModel(model, *master, reference); code != 0)
            return code;
    }
    // The training y is looked up by title as well, so its columns stand in the same response
    // order as those of reference when the two are stacked.
    const arma::mat trainY = TransferSteps::ownReference(*train, responses);
    if (trainY.is_empty() || train->getMat()->n_cols != slave->getMat()->n_cols)
        return failRun(tr("No Matching of Datasets for Slave and Model."), -2);

    // The augmented calibration set: the training samples, then every
    // transfer sample Weight times, all in the form of the model's data
    // (the transfer samples were treated as they were) and with its
    // variables, names and axis.
    std::unique_ptr<NodeMatrix> augmented = TransferSteps::augmentedSet(*train, *slave, trainY, reference, responses,
                                                                        arma::uword(m_parms.weight));
    // The methods that made the training matrix stay with the updated
    // model's data; its own batch below follows them, as the model's did.
    const std::unique_ptr<NodeBatchTreatment> made = MakingMethods::of(train, false);
    // The order of the tests matters: recordBatch is reached only when both objects exist.
    if (!augmented || !made || !MakingMethods::recordBatch(made.get(), *augmented))
        return failRun(tr("The updated calibration set cannot be made."));

    // The updated model keeps the model's batch, its method refitted in
    // place, so that new samples are treated as before.
    std::unique_ptr<NodeBase> copy(batch->Clone());
    NodeCommandModel* cmd = nullptr;
    // A failed clone gives an empty list here, so it ends in the same refusal as a batch without a
    // model command.
    for (NodeBase* c : copy ? copy->GetChildren() : QList<NodeBase*>())
        if (auto* m = qobject_cast<NodeCommandModel*>(c))
            cmd = m;
    if (!cmd)
        return failRun(tr("The model's method cannot be copied."));
    const arma::mat& X = *augmented->getMat();
    const int n = int(X.n_rows);
    // Limits the components by the enlarged set: LVs = 20 with 15 samples and 200 variables gives
    // min(20, min(14, 200)) = 14.
    cmd->setParmValue(QStringLiteral("maxPC"), std::min(m_parms.lvs, std::min(n - 1, int(X.n_cols))));
    // A custom segmentation is not carried over to a set with more rows; interleaved segments
    // replace it, while other schemes stay as the model had them.
    if (int(cmd->parmValue(QStringLiteral("cvType"))) == CV_Custom)
        cmd->setParmValue(QStringLiteral("cvType"), CV_Interleaved);
    // There cannot be more segments than samples: WindowSize = 5 with 4 rows gives 4.
    cmd->setParmValue(QStringLiteral("fold"), std::min(m_parms.window, n));
    // The cloned command is in no tree the caller listens to, so its messages are passed on
    // through this command. The connection ends when the clone is destroyed on return.
    connect(cmd, &NodeBase::reportMsg, this, &NodeBase::reportMsg, Qt::DirectConnection);
    NodeBase* updated = nullptr;
    const int code = cmd->Apply2Matrix(updated, augmented.get(), responses, false, control);
    if (code != 0) {
        delete updated;
        return code;
    }
    out = updated;
    return 0;
}

// ---------------------------------------------------------------- the run

int TransferRun::run(NodeBatchTreatment* batch, NodeBase*& out, NodeMatrix* slave, NodeMatrix* master,
                     NodeMatrix* validation, NodeMatrix* prediction, const QStringList& yNames,
                     const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    const QList<NodeBase*> children = batch->GetChildren();
    // Anything but exactly one child is refused, even when a transfer command is among several.
    auto* cmd = children.size() == 1 ? qobject_cast<NodeCommandModelTransferBase*>(children.first()) : nullptr;
    auto report = [batch](const QString& text) {
        emit batch->reportMsg(QSharedPointer<Msg>::create(text, 1, 0));   // a refusal
    };
    if (!cmd) {
        report(QObject::tr("A model transfer runs one transfer or update method."));
        return -1;
    }
    const NodeModelX* model = cmd->model();
    if (!model) {
        report(NodeCommandModelTransferBase::tr("Please Select Model First."));
        return -2;
    }
    const bool update = cmd->GetNodeType() == NodeType::CommandModelUpdate;
    NodeBatchTreatment4NewSample runner;
    QObject::connect(&runner, &NodeBase::reportMsg, batch, &NodeBase::reportMsg, Qt::DirectConnection);
    // The validation and prediction sets have a runner of their own, whose
    // refusals leave the set out rather than fail the run.
    NodeBatchTreatment4NewSample setRunner;
    KeptRefusals refusals(&setRunner, batch);
    const QString noReason =
        QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "The samples could not be applied.");
    // The transfer is learned, and an update refitted, on the transfer
    // samples in the form of the model's data: each set goes through the
    // methods that made those data, less what its own record holds of them.
    // The new sets are treated the same way for the checks.
    std::unique_ptr<NodeMatrix> treated[4];
    // The index has one meaning in sets, treated and leftOut: 0 slave, 1 master, 2 validation, 3
    // prediction. The tests on i < 2 and i == 2 below depend on this order.
    NodeMatrix* sets[4] = {slave, master, validation, prediction};
    // Why a new set is left out, found before the transfer is made.
    QString leftOut[4];
    for (int i = 0; i < 4; ++i) {
        // A skipped set stays null in treated. For the slave, and for a master that is needed,
        // checkInputs then refuses; a validation or prediction set passes the checks as absent.
        if (!sets[i] || sets[i]->isMatEmpty())
            continue;
        // The master set and an update's samples are the model's
        // instrument; the slave set and the slave's new sets another's,
        // checked against each other below.
        const bool againstModel = i == 1 || update;
        NodeBatchTreatment4NewSample& treating = i < 2 ? runner : setRunner;
        const int code =
            treating.treatAsCalibration(*model, *sets[i], treated[i], QStringList(), control, againstModel);
        // Codes -3 (cancelled) and -4 (out of memory) end the run for any set. Other failures end
        // it for the slave and master, but merely cost a new set its place.
        if (code == -3 || code == -4 || (code != 0 && i < 2))
            return code;
        if (code != 0)
            leftOut[i] = refusals.take(noReason);
    }
    // Every check runs before the transfer's computation.
    const QString why = cmd->checkInputs(treated[0].get(), treated[1].get(), nullptr, nullptr);
    if (!why.isEmpty()) {
        report(why);
        return -2;
    }
    // Runs only while no reason is known, so the reason from the treatment is not overwritten by a
    // later one.
    if (leftOut[2].isEmpty())
        leftOut[2] = NodeCommandModelTransferBase::checkValidationSet(model, treated[2].get());
    if (leftOut[3].isEmpty())
        leftOut[3] = NodeCommandModelTransferBase::checkPredictionSet(model, treated[3].get());
    // The slave's new sets hold the slave set's variables (another range,
    // reversed or shifted is left out with the reason).
    if (!update && treated[0])
        for (int i = 2; i < 4; ++i) {
            if (!treated[i] || !leftOut[i].isEmpty())
                continue;
            const VariableMatch m = VariableMatch::of(Variables::of(*treated[0]), Variables::of(*treated[i]),
                                                      VariableMatch::againstSlaveSet());
            if (!m.ok())
                leftOut[i] = NodeCommandModelTransferBase::tr("The slave's new samples do not fit the slave set: %1")
                                 .arg(m.error);
        }
    // Connected for the length of the transfer only. A connection left in place would be joined by
    // another on the next run, and each message would then arrive twice.
    QMetaObject::Connection relay =
        QObject::connect(cmd, &NodeBase::reportMsg, batch, &NodeBase::reportMsg, Qt::DirectConnection);
    NodeBase* made = nullptr;
    int code = cmd->runTransfer(made, treated[0].get(), treated[1].get(), yNames, control);
    QObject::disconnect(relay);
    if (code != 0)
        return code;
    // From here on the result is owned locally, so an early return frees it together with the
    // nodes already under it, and out stays null.
    std::unique_ptr<NodeBase> result(made);
    // New slave spectra must hold the slave set's variables.
    if (auto* t = qobject_cast<NodeModelTransfer*>(result.get()); t && treated[0])
        t->setSlaveVariables(Variables::of(*treated[0]));

    // The new sets applied to what the transfer made, their nodes under it;
    // the runner treats them as the model's data were. A set refused is
    // left out, and the model stands.
    for (int i = 2; i < 4; ++i) {
        // Takes the set as it was given, not treated[i]: the runner does the treatment itself, and
        // a treated copy would go through the methods twice.
        NodeMatrix* set = sets[i];
        if (!set)
            continue;
        // Checked before each set. Cancelling here gives up the finished model too, rather than
        // returning it without its sets.
        if (control.cancel.load())
            return -3;
        const bool isValidation = i == 2;
        if (!leftOut[i].isEmpty()) {
            batch->leaveSetOut(isValidation, result->GetName(), leftOut[i]);
            continue;
        }
        NodeBase* node = nullptr;
        const QStringList names = isValidation ? yNames : QStringList();
        // One runner serves both sets, so the request has to be set again before each is applied.
        setRunner.setRequest(isValidation ? NewSampleRequest::Validation : NewSampleRequest::Prediction);
        if (auto* t = qobject_cast<NodeModelTransfer*>(result.get()))
            code = setRunner.ModelTransfer(t, nullptr, node, set, false, names, control);
        else
            code = setRunner.Apply2Matrix(qobject_cast<NodeModelX*>(result.get()), nullptr, node, set, false, names,
                                          control);
        if (code == -3 || code == -4)
            return code;
        // A run that reports success but gives no node is also counted as a refusal. Deleting a
        // null node is harmless.
        if (code != 0 || !node) {
            delete node;
            batch->leaveSetOut(isValidation, result->GetName(), refusals.take(noReason));
            continue;
        }
        // The result takes over the node, which is why only refused nodes are deleted here.
        result->PushBackChildNode(node);
    }
    // The one place where out is set, so the caller receives a node only together with code 0.
    out = result.release();
    return 0;
}

} // namespace Interfaces
} // namespace KVB
