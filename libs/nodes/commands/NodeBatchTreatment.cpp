/*
 * Runs a list of commands, held as child nodes, over a copy of a matrix and hands back the treated
 * matrix, one model, or a folder of several models. Apply2Matrix is the entry: it relays the
 * commands' signals, lets runCommands apply the children in order, and then lets applySets put
 * validation and prediction samples through the models made. Progress passes through
 * commandProgress and send, which keep the sent records in m_progress until the next run. In these
 * runs a code of 0 is success, -1 failure, -3 cancelled and -4 out of memory, and a failed run
 * hands back no node.
 */
#include "nodes/commands/NodeBatchTreatment.h"

#include <QCoreApplication>
#include "nodes/workflow/Pattern_NodeBase.h"

#include <QThread>

#include <algorithm>

#include <mutex>

#include "algorithms/ResultText.h"
#include "nodes/core/KeptRefusals.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeText.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"

namespace KVB {
namespace Interfaces {

NodeBatchTreatment::NodeBatchTreatment(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr)
{
    // Attached once whole, so that the parent sees a batch and not a bare node.
    if (parent)
        parent->PushBackChildNode(this);
}

QString NodeBatchTreatment::GetIconPath() const
{
    return QStringLiteral(":/res/batch.png");
}

void NodeBatchTreatment::ReadFromXML_Children(QDomElement& elem)
{
    NodeBase::ReadFromXML_Children(elem);
    // The count is checked only while a file is being read. An element without a Count attribute
    // is accepted as it stands.
    if (!XMLIO::isReadingFile())
        return;
    const QDomElement children = elem.firstChildElement(QStringLiteral("Children"));
    if (children.isNull() || !children.hasAttribute(QStringLiteral("Count")))
        return;
    const QString count = children.attribute(QStringLiteral("Count"));
    bool ok = false;
    const qlonglong named = count.toLongLong(&ok);
    const int held = GetChildren().size();
    // A count that differs means methods were lost on reading: with Count="3" and two children
    // held, the text becomes "it names 3 methods and holds 2".
    if (ok && named == held)
        return;
    const QString why = ok ? tr("it names %1 methods and holds %2").arg(named).arg(held)
                           : tr("its number of methods \"%1\" is no number").arg(count.left(20));
    if (essentialPartOwner())
        throw FileFormatError(why);
    auto* matrix = qobject_cast<NodeMatrix*>(GetParent());
    if (!matrix || matrix->GetSubNode(NodeType::BatchTreatment, false) != this)
        return;   // a batch of the batch folder or of a workflow step reads as before
    // The record of how the matrix was made: what the methods that remain
    // did is not all that was done to the data.
    RemoveAllChildren();
    // The one step put in place of the methods keeps the record from being empty, which would pass
    // the matrix off as imported data. Its name carries the matrix's, as in "Damaged Record (X)".
    PushBackChildNode(
        new NodeCommandPretreat(MakingMethods::stepName(QStringLiteral("Damaged Record"), matrix->GetName())));
    QStringList path;
    // The walk stops before the node that has no parent, so the root's name is not part of the
    // path shown.
    for (const NodeBase* n = this; n && n->GetParent(); n = n->GetParent())
        path.prepend(NodeText::shown(n->GetName()));
    XMLIO::noteLeftOutNode(tr("\"%1\": %2; the methods that made the data are left out, and models made from "
                              "these data are applied only to samples made the same way")
                               .arg(path.join(QLatin1Char('/')), why));
}

bool NodeBatchTreatment::isModelCommandType(int type)
{
    // A type counts when it lies between CommandModel and 0x2ffff and its low byte is zero:
    // 0x2ff00 passes, 0x2ff01 does not.
    return type >= NodeType::CommandModel && type <= 0x2ffff && (type & 0xff) == 0;
}

bool NodeBatchTreatment::isModelTransferCommandType(int type)
{
    switch (type) {
    case NodeType::CommandTransfer1:
    case NodeType::CommandTransfer2:
    case NodeType::CommandTransfer3:
    case NodeType::CommandTransfer4:
    case NodeType::CommandModelUpdate:
        return true;
    default:
        return false;
    }
}

int NodeBatchTreatment::getGetModelNum() const
{
    const QList<NodeBase*>& children = GetChildren();
    int n = 0;
    // Only the unbroken run of model commands at the end counts. Pretreatment, model, model gives
    // 2; model, pretreatment gives 0, because the scan stops at the last child.
    for (int i = children.size() - 1; i >= 0 && isModelCommandType(children[i]->GetNodeType()); --i)
        ++n;
    return n;
}

int NodeBatchTreatment::getBatchTreatmentType() const
{
    const int models = getGetModelNum();
    return models == 0 ? 0 : (models == 1 ? 1 : 2);
}

int NodeBatchTreatment::Apply2Matrix(NodeBase*& out, NodeMatrix* x, bool flag, NodeMatrix* m2, NodeMatrix* m3,
                                     NodeMatrix* validation, NodeMatrix* prediction, const QStringList& yNames,
                                     const KVB_OrvaneDLL_Control_Data& control)
{
    Q_UNUSED(m2)
    Q_UNUSED(m3)
    out = nullptr;
    // The commands' messages go out as the batch's own while it runs.
    QList<QMetaObject::Connection> relays;
    // Direct connections run the relay in the emitting thread before the emit returns, so the
    // record behind d is still there when commandProgress reads it.
    for (NodeBase* child : GetChildren()) {
        relays << connect(child, &NodeBase::reportMsg, this, &NodeBase::reportMsg, Qt::DirectConnection);
        relays << connect(child, &NodeBase::reportMsg2, this,
                          [this](const KVB_OrvaneDLL_CallBackFun_Data* d) { commandProgress(d); },
                          Qt::DirectConnection);
    }
    int code = -1;
    m_setsLeftOut.clear();
    try {
        // The sets come second because they need the models in out; they are skipped when the
        // commands failed.
        code = runCommands(out, x, flag, yNames, control);
        if (code == 0 && (validation || prediction))
            code = applySets(out, validation, prediction, flag, yNames, control);
    } catch (const std::bad_alloc&) {
        code = -4;
    } catch (const std::exception& e) {
        emit reportMsg(QSharedPointer<Msg>::create(QStringLiteral("Batch: %1").arg(computationFailedMessage(e)), 1, 0));
        code = -1;
    } catch (...) {
        code = -1;
    }
    // Reached after the caught exceptions as well. Connections left standing would relay each
    // message twice in the next run, since the children outlive this one.
    for (const QMetaObject::Connection& c : relays)
        disconnect(c);
    if (code != 0) {
        // A failure while applying the sets can come when out already holds finished models; they
        // are given up too, so the caller gets a node only together with code 0. The out-of-memory
        // message is sent here for both a thrown bad_alloc and a returned -4.
        delete out;
        out = nullptr;
        if (code == -4)
            emit reportMsg(QSharedPointer<Msg>::create(
                QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "Out of Memory!"), 0, 0));
    }
    return code;
}

int NodeBatchTreatment::ModelTransfer(NodeBase*& out, NodeMatrix* x, bool flag, NodeMatrix* m2, NodeMatrix* m3,
                                      NodeMatrix* validation, NodeMatrix* prediction, const QStringList& yNames,
                                      const KVB_OrvaneDLL_Control_Data& control)
{
    Q_UNUSED(flag)
    Q_UNUSED(m3)
    out = nullptr;
    m_setsLeftOut.clear();
    int code = -1;
    try {
        // The transfer reports through the batch passed as this, so no relays are set up here.
        code = TransferRun::run(this, out, x, m2, validation, prediction, yNames, control);
    } catch (const std::bad_alloc&) {
        code = -4;
        emit reportMsg(QSharedPointer<Msg>::create(
            QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "Out of Memory!"), 0, 0));
    } catch (...) {
        code = -1;
    }
    if (code != 0) {
        delete out;
        out = nullptr;
    }
    return code;
}

int NodeBatchTreatment::doPSO(const KVB_OrvaneDLL_Control_Data& control)
{
    const QList<NodeBase*> children = GetChildren();
    // The search belongs to a workflow step, so the batch must hold exactly one child and that
    // child must be such a step. An empty batch, or one with two steps, is refused with a message.
    auto* step = children.size() == 1 ? qobject_cast<Pattern_NodeBase*>(children.first()) : nullptr;
    if (!step) {
        emit reportMsg(QSharedPointer<Msg>::create(tr("The batch holds no workflow step to search."), 0, 0));
        return -1;
    }
    // The step's messages and progress reach whoever listens to the batch.
    const QMetaObject::Connection msg = connect(step, &NodeBase::reportMsg, this, &NodeBase::reportMsg, Qt::DirectConnection);
    // Progress goes out unchanged here, without commandProgress, because there is just one step
    // and no share of a batch to work out.
    const QMetaObject::Connection msg2 = connect(step, &NodeBase::reportMsg2, this, &NodeBase::reportMsg2, Qt::DirectConnection);
    int code = -1;
    try {
        code = step->runSearch(control);
    } catch (const std::bad_alloc&) {
        code = -4;
        emit reportMsg(QSharedPointer<Msg>::create(
            QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "Out of Memory!"), 0, 0));
    } catch (...) {
        code = -1;
    }
    disconnect(msg);
    disconnect(msg2);
    return code;
}

int NodeBatchTreatment::runCommands(NodeBase*& out, NodeMatrix* x, bool flag, const QStringList& yNames,
                                    const KVB_OrvaneDLL_Control_Data& control)
{
    {
        // Listeners were given plain pointers to the records of the last run, and those pointers
        // end here. The lock is the one send takes when it adds a record.
        std::lock_guard<std::mutex> lock(m_progressLock);
        m_progress.clear();
    }
    // While m_commands is 0, commandProgress passes records on unscaled, so counts left from an
    // earlier run must not remain.
    m_command = 0;
    m_commands = 0;
    if (!x)
        return -1;
    const QList<NodeBase*> children = GetChildren();
    if (children.isEmpty()) {
        emit reportMsg(QSharedPointer<Msg>::create(
            QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "The batch holds no method."), 1, 0));
        return -1;
    }
    // The commands work on a copy: x's data alone (values, names, GUIDs),
    // without its sets and plots. x is itself the caller's copy, made on the
    // GUI thread before the run (this runs on the runner's worker thread).
    std::unique_ptr<NodeMatrix> data(x->CloneForComputation());
    // The bare copy gets x's record before the first command, so a model command receives data
    // that say how they were made. This batch's own methods are not in it yet; for a model's copy
    // of its data, MakingMethods::of adds them from the model's batch.
    if (!data || !MakingMethods::record(x, *data))
        return -1;
    data->SetName(x->GetName());
    std::vector<std::unique_ptr<NodeBase>> models;
    const int total = children.size();
    for (int i = 0; i < total; ++i) {
        // Pausing takes hold between commands here and is polled every 20 ms. A cancel also ends
        // the wait, so a paused run can be stopped without being resumed.
        while (control.pause.load() && !control.cancel.load())
            QThread::msleep(20);
        if (control.cancel.load()) {
            emit reportMsg(QSharedPointer<Msg>::create(
                QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment", "Cancelled."), 0, 0));
            return -3;
        }
        NodeBase* child = children.at(i);
        m_command = i;
        m_commands = total;
        progress(i * kCommandSpan, total * kCommandSpan, child->GetName());
        int code = -1;
        // A model command is tried first because it hands back a new node through made, while a
        // plain command treats data in place. Each child therefore works on what the ones before
        // it left, and two models in a row see the same treated data unless the first changes
        // them.
        if (auto* model = qobject_cast<NodeCommandModel*>(child)) {
            NodeBase* made = nullptr;
            code = model->Apply2Matrix(made, data.get(), yNames, flag, control);
            if (code == 0 && made)
                models.emplace_back(made);
        } else if (auto* command = qobject_cast<NodeCommand*>(child)) {
            code = command->Apply2Matrix(data.get(), yNames, flag, control);
        } else {
            emit reportMsg(QSharedPointer<Msg>::create(
                QStringLiteral("Batch: \"%1\" is not a method that can run here.").arg(child->GetName()), 1, 0));
        }
        // The first failing command ends the run; models already made are freed with the vector.
        if (code != 0)
            return code;
    }
    if (models.empty()) {
        // The treated copy records what made x, then this batch's methods
        // as they ran (with what they fitted).
        QList<const NodeBase*> ran;
        for (const NodeBase* c : children)
            ran << c;
        // This second call replaces the record written before the run. It has to come after the
        // commands, because the copies take along what each command fitted as it ran.
        if (!MakingMethods::record(x, *data, ran))
            return -1;
        out = data.release();
    } else if (models.size() == 1) {
        // With a model made, the treated copy in data is not handed out and is freed on return.
        out = models.front().release();
    } else {
        auto* group = new NodeFolder(NodeType::FolderResultGroup, NodeFolder::defaultName(NodeType::FolderResultGroup));
        for (auto& m : models)
            group->PushBackChildNode(m.release());
        out = group;
    }
    return 0;
}

int NodeBatchTreatment::applySets(NodeBase* made, NodeMatrix* validation, NodeMatrix* prediction, bool flag,
                                  const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    QList<NodeModelX*> models;
    // A treated matrix is neither a model nor a result group, so the list stays empty and any set
    // given then ends in the refusal below.
    if (auto* model = qobject_cast<NodeModelX*>(made))
        models << model;
    else if (made && made->GetNodeType() == NodeType::FolderResultGroup)
        for (NodeBase* c : made->GetChildren())
            if (auto* model = qobject_cast<NodeModelX*>(c))
                models << model;

    // The commands have all run by now, so the bar is held at its full length while the sets are
    // applied; max keeps the total above zero.
    const int total = std::max(1, m_commands) * kCommandSpan;
    for (NodeMatrix* set : {validation, prediction}) {
        if (!set)
            continue;
        const bool isValidation = set == validation;
        int applied = 0;
        int leftOut = 0;
        for (NodeModelX* model : models) {
            if (isValidation ? !NewSampleResults::takesValidation(model) : !NewSampleResults::appliedKind(model))
                continue;   // the set is another model's of the batch
            // Samples that cannot be brought into the form of the model's
            // data do not cost the model: the set is left out, with why.
            const NewSampleMethods methods(model, set);
            // Asked before the runner starts, so the reason given names the first step that cannot
            // be repeated.
            if (methods.valid() && !methods.cannotRepeat().isEmpty()) {
                leaveSetOut(isValidation, model->GetName(),
                            NewSampleMethods::cannotRepeatReason(methods.cannotRepeat().first()));
                ++leftOut;
                continue;
            }
            progress(total, total,
                     (isValidation ? QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                                 "The validation set applied to %1.")
                                   : QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                                 "The prediction set applied to %1."))
                         .arg(model->GetName()));
            NodeBatchTreatment4NewSample runner;
            // The runner's refusal is why the set is left out, not why the
            // run failed: the model stands.
            KeptRefusals refusals(&runner, this);
            runner.setRequest(isValidation ? NewSampleRequest::Validation : NewSampleRequest::Prediction);
            NodeBase* node = nullptr;
            // The Y names go along only with a validation; a prediction gets an empty list.
            const int code = runner.Apply2Matrix(model, nullptr, node, set, flag,
                                                 isValidation ? yNames : QStringList(), control);
            // Cancelling and running out of memory concern the whole run, so they go up to
            // Apply2Matrix, which drops the models as well. Other failures cost only this set for
            // this model.
            if (code == -3 || code == -4)
                return code;
            if (code != 0 || !node) {
                delete node;
                leaveSetOut(isValidation, model->GetName(),
                            refusals.take(QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                                      "The samples could not be applied.")));
                ++leftOut;
                continue;
            }
            // The name is asked for before the node is attached, and is written both to the node
            // and to its basic info so that the two agree.
            const QString name =
                model->AssignNewChildName(isValidation ? QStringLiteral("Validation") : QStringLiteral("Prediction"),
                                          false);
            node->SetName(name);
            if (auto* v = qobject_cast<NodeValidation*>(node))
                v->setNodeNameOfValidationNodeBasicInfo(name);
            else if (auto* p = qobject_cast<NodePrediction*>(node))
                p->setNodeNameOfPredictionNodeBasicInfo(name);
            model->PushBackChildNode(node);
            ++applied;
        }
        // Fails only when no model took this kind of set at all. With one model that left it out,
        // leftOut is 1 and the run still succeeds, the reason being in m_setsLeftOut.
        if (applied == 0 && leftOut == 0) {
            emit reportMsg(QSharedPointer<Msg>::create(
                isValidation ? QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                           "No model of the batch is validated: the validation set "
                                                           "cannot be applied.")
                             : QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                           "No model of the batch is applied to new samples: the "
                                                           "prediction set cannot be applied."),
                1, 0));
            return -1;
        }
    }
    return 0;
}

void NodeBatchTreatment::leaveSetOut(bool validation, const QString& model, const QString& why)
{
    const QString text =
        (validation ? QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                  "The validation set was not applied to %1: %2")
                    : QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment",
                                                  "The prediction set was not applied to %1: %2"))
            .arg(model, why);
    // Kept as well as sent, so that the reasons can still be looked up after the run; the next run
    // clears the list.
    m_setsLeftOut << text;
    emit reportMsg(QSharedPointer<Msg>::create(text, 0, 0));
}

void NodeBatchTreatment::progress(int current, int total, const QString& text)
{
    auto record = std::make_unique<KVB_OrvaneDLL_CallBackFun_Data>();
    record->totalSteps = total;
    record->currentStep = current;
    record->message = text.toStdString();
    send(std::move(record));
}

void NodeBatchTreatment::send(std::unique_ptr<KVB_OrvaneDLL_CallBackFun_Data> record)
{
    // The pointer is taken before the move, which empties record. The pointed-to data stay put
    // while m_progress grows, so a listener in another thread can still read them after the emit
    // returns.
    const KVB_OrvaneDLL_CallBackFun_Data* sent = record.get();
    std::lock_guard<std::mutex> lock(m_progressLock);
    m_progress.push_back(std::move(record));
    // Emitted with the lock held, so records go out in the order they were stored. The mutex is
    // not recursive: a directly connected slot must not cause another send on this batch, or it
    // would deadlock.
    emit reportMsg2(sent);
}

void NodeBatchTreatment::commandProgress(const KVB_OrvaneDLL_CallBackFun_Data* d)
{
    if (!d)
        return;
    // A record that draws series counts its steps for the drawing: it goes
    // out as the command sent it.
    if (!d->series.empty() || m_commands <= 0) {
        emit reportMsg2(d);
        return;
    }
    // Otherwise the command's share of the batch: its part of one span.
    auto record = std::make_unique<KVB_OrvaneDLL_CallBackFun_Data>();
    // If kCommandSpan were 100, step 5 of 20 in the second of three commands would give 25, and so
    // 125 of 300 for the batch. The step is clamped to its range so that a command cannot run into
    // its neighbour's span, and the product is taken in 64 bits because it could overflow an int.
    // A total of 0 counts as nothing done.
    const qint64 done = d->totalSteps > 0
                            ? qint64(qBound(0, d->currentStep, d->totalSteps)) * kCommandSpan / d->totalSteps
                            : 0;
    record->totalSteps = m_commands * kCommandSpan;
    record->currentStep = m_command * kCommandSpan + int(done);
    record->overwriteLastLine = d->overwriteLastLine;
    record->message = d->message;
    send(std::move(record));
}

} // namespace Interfaces
} // namespace KVB
