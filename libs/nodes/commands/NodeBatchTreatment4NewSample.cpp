#include "nodes/commands/NodeBatchTreatment4NewSample.h"

#include <QCoreApplication>

#include <QThread>

#include <memory>

#include "algorithms/ResultText.h"
#include "algorithms/models/ModelStatistics.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/matrix/Variables.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NewSampleMethods.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

namespace NewSampleRunSteps {

// A plain copy of m: values, names, GUIDs; no children.
std::unique_ptr<NodeMatrix> plainCopy(const NodeMatrix& m)
{
    std::unique_ptr<NodeMatrix> matrix(m.CloneForComputation());
    if (matrix)
        matrix->SetName(m.GetName());
    return matrix;
}

// Puts the columns of data that a match found in the order it found them,
// leaving out the others; false when they cannot be kept.
bool inChainOrder(const VariableMatch& match, std::unique_ptr<NodeMatrix>& data)
{
    if (match.inOrder() && match.columns.size() == data->getMatCol())
        return true;
    return cutColumns(*data, match.columns);
}

} // namespace NewSampleRunSteps

NodeBatchTreatment4NewSample::NodeBatchTreatment4NewSample(const QString& name, NodeBase* parent)
    : NodeBatchTreatment(name, nullptr)
{
    if (parent)
        parent->PushBackChildNode(this);
}

int NodeBatchTreatment4NewSample::fail(const QString& text, int code)
{
    // Type 1: why the run gave nothing (a cancel is no failure).
    emit reportMsg(QSharedPointer<Msg>::create(text, code == -3 ? 0 : 1, 0));
    return code;
}

int NodeBatchTreatment4NewSample::Apply2Matrix(const NodeModelX* model, const NodeBatchTreatment* batch,
                                               NodeBase*& out, NodeMatrix* newSamples, bool flag,
                                               const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    return guarded(model, nullptr, batch, out, newSamples, flag, yNames, control);
}

int NodeBatchTreatment4NewSample::ModelTransfer(const NodeModelTransfer* model, const NodeBatchTreatment* batch,
                                                NodeBase*& out, NodeMatrix* newSamples, bool flag,
                                                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    if (!model)
        return fail(tr("No transferred model to apply."), -1);
    const NodeModelX* inner = model->innerModel();
    if (!inner)
        return fail(tr("The transferred model holds no model."), -1);
    return guarded(inner, model, batch, out, newSamples, flag, yNames, control);
}

int NodeBatchTreatment4NewSample::guarded(const NodeModelX* model, const NodeModelTransfer* transfer,
                                          const NodeBatchTreatment* batch, NodeBase*& out, NodeMatrix* newSamples,
                                          bool flag, const QStringList& yNames,
                                          const KVB_OrvaneDLL_Control_Data& control)
{
    out = nullptr;
    int code = -1;
    try {
        code = run(model, transfer, batch, out, newSamples, flag, yNames, control);
    } catch (const std::bad_alloc&) {
        code = fail(QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment4NewSample", "Out of Memory!"), -4);
    } catch (const std::exception& e) {
        code = fail(tr("Applying the model failed: %1").arg(computationFailedMessage(e)), -1);
    } catch (...) {
        code = fail(tr("Applying the model failed."), -1);
    }
    if (code != 0) {
        delete out;
        out = nullptr;
    }
    return code;
}

int NodeBatchTreatment4NewSample::treatAsCalibration(const NodeModelX& model, const NodeMatrix& samples,
                                                     std::unique_ptr<NodeMatrix>& treated, const QStringList& yNames,
                                                     const KVB_OrvaneDLL_Control_Data& control, bool againstModel)
{
    const NewSampleMethods form(&model, &samples);
    const std::unique_ptr<NodeBatchTreatment> batch = form.toApply();
    if (!batch)
        return fail(tr("The methods of the model cannot be copied."), -1);
    const QString refused = againstModel ? form.refusalFor(*batch) : form.foreignReason();
    if (!refused.isEmpty())
        return fail(refused, -2);
    treated = NewSampleRunSteps::plainCopy(samples);
    bool reorder = false;
    const VariableMatch in = againstModel ? form.runMatch(*batch, &reorder) : VariableMatch();
    if (!treated || (reorder && !NewSampleRunSteps::inChainOrder(in, treated)))
        return fail(tr("The samples cannot be copied."), -1);
    const bool otherBefore = m_otherInstrument;
    m_otherInstrument = !againstModel;
    int code = applyBatch(batch.get(), treated, false, yNames, control, nullptr, nullptr);
    m_otherInstrument = otherBefore;
    if (code == 0 && againstModel) {
        const VariableMatch m = NewSampleMethods::matchModel(&model, Variables::of(*treated), form.rules());
        if (!m.ok())
            code = fail(m.error, -2);
        else if (!NewSampleRunSteps::inChainOrder(m, treated))
            code = fail(tr("The samples cannot be copied."), -1);
    }
    if (code != 0)
        treated.reset();
    return code;
}

int NodeBatchTreatment4NewSample::treatWith(const NodeBatchTreatment& methods, const NodeMatrix& samples,
                                            std::unique_ptr<NodeMatrix>& treated,
                                            const KVB_OrvaneDLL_Control_Data& control)
{
    treated = NewSampleRunSteps::plainCopy(samples);
    if (!treated)
        return fail(tr("The samples cannot be copied."), -1);
    const int code = applyBatch(&methods, treated, false, {}, control, nullptr, nullptr);
    if (code != 0)
        treated.reset();
    return code;
}

int NodeBatchTreatment4NewSample::applyBatch(const NodeBatchTreatment* batch, std::unique_ptr<NodeMatrix>& data,
                                             bool flag, const QStringList& yNames,
                                             const KVB_OrvaneDLL_Control_Data& control,
                                             std::vector<std::unique_ptr<NodeMatrix>>* steps, NodeBase* applied)
{
    using namespace NewSampleRunSteps;
    const QList<NodeBase*> commands = batch->GetChildren();
    for (NodeBase* child : commands) {
        while (control.pause.load() && !control.cancel.load())
            QThread::msleep(20);
        if (control.cancel.load())
            return fail(QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment4NewSample", "Cancelled."), -3);
        // The commands of the batch are the caller's: each runs as a copy.
        std::unique_ptr<NodeBase> command(child->Clone());
        if (!command)
            return fail(tr("\"%1\" cannot be applied to new samples.").arg(child->GetName()), -1);
        const auto* asCommand = qobject_cast<const NodeCommand*>(child);
        if (isModelCommandType(child->GetNodeType())) {
            // The stored model stands for its command.
        } else if (asCommand && asCommand->newSampleUse() == NodeCommand::NewSampleUse::PassOver) {
            // Noise made the model robust; new samples get none.
            continue;
        } else if (asCommand && asCommand->newSampleUse() == NodeCommand::NewSampleUse::CannotRepeat) {
            return fail(NewSampleMethods::cannotRepeatReason(child->GetName()), -1);
        } else if (auto* varsel = qobject_cast<NodeCommandVarSel*>(command.get())) {
            // The samples keep the variables the selection kept; one that
            // kept none, or variables the samples do not have, selects
            // nothing the model can take.
            const arma::Col<unsigned int>& kept = varsel->getSelectedIndex();
            if (kept.is_empty())
                return fail(tr("The variable selection \"%1\" holds no selected variables.").arg(child->GetName()), -1);
            // The samples must hold the variables the selection was made
            // on (by GUID, wavelength or count), or just those it kept;
            // then they keep its own, in its order.
            Variables source = varsel->sourceVariables();
            source.count = varsel->getVarCount();
            QVector<int> keep;
            for (unsigned int c : kept)
                keep << int(c);
            QString error;
            VariableMatch::Rules rules;
            rules.positions = m_otherInstrument;
            if (!cutToVariables(*data, source, keep, error, rules))
                return fail(tr("\"%1\": %2").arg(child->GetName(), error), -2);
        } else if (auto* columns = qobject_cast<NodeCommandColumns*>(command.get())) {
            // A cut of the model's data to some columns: the samples hold
            // what it was made on (another instrument's by position), or
            // just what it keeps.
            QString error;
            VariableMatch::Rules rules;
            rules.model = false;
            rules.positions = m_otherInstrument;
            if (!cutToVariables(*data, columns->source(), columns->kept(), error, rules))
                return fail(tr("\"%1\": %2").arg(child->GetName(), error), -2);
        } else if (auto* cmd = qobject_cast<NodeCommand*>(command.get())) {
            connect(cmd, &NodeBase::reportMsg, this, &NodeBase::reportMsg, Qt::DirectConnection);
            // A pretreatment treats the samples with what it fitted on the
            // calibration data, never fitting on the new samples.
            auto* pretreat = qobject_cast<NodeCommandPretreat*>(cmd);
            const int code = pretreat ? pretreat->applyFitted(data.get(), yNames, control)
                                      : cmd->Apply2Matrix(data.get(), yNames, flag, control);
            disconnect(cmd, nullptr, this, nullptr);
            if (code != 0)
                return code;
        } else {
            return fail(tr("\"%1\" is not a method that can run here.").arg(child->GetName()), -1);
        }
        if (steps) {
            std::unique_ptr<NodeMatrix> step = plainCopy(*data);
            if (!step)
                return -1;
            step->SetName(child->GetName());
            steps->push_back(std::move(step));
        }
        if (applied)
            applied->PushBackChildNode(command.release());
    }
    return 0;
}

int NodeBatchTreatment4NewSample::run(const NodeModelX* model, const NodeModelTransfer* transfer,
                                      const NodeBatchTreatment* batch, NodeBase*& out, NodeMatrix* newSamples,
                                      bool flag, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    using namespace NewSampleRunSteps;
    if (!model)
        return fail(tr("No model to apply."), -1);
    if (!newSamples || newSamples->isMatEmpty())
        return fail(tr("There are no samples to apply the model to."), -1);
    if (!NewSampleResults::appliedKind(model))
        return fail(NewSampleResults::refusal(model), -1);
    // Samples made another way, or whose variables are not those the chain
    // takes, are refused with the reason. Without a batch: the methods that
    // made the model's data, less those the samples record already.
    const NewSampleMethods form(transfer ? static_cast<const NodeBase*>(transfer) : model, newSamples);
    if (!form.valid())
        return fail(tr("The methods of the model cannot be copied."), -1);
    std::unique_ptr<NodeBatchTreatment> chain;
    if (!batch) {
        chain = form.toApply();
        if (!chain)
            return fail(tr("The methods of the model cannot be copied."), -1);
        batch = chain.get();
    }
    // Samples made another way are refused; the batch (the chain, or the
    // methods the user kept of it) must take the samples' variables, as
    // the dialog said (NewSampleMethods::runMatch).
    const QString refused = transfer ? form.foreignReason() : form.refusalFor(*batch);
    if (!refused.isEmpty())
        return fail(refused, -2);

    std::unique_ptr<NodeMatrix> data = plainCopy(*newSamples);
    if (!data)
        return fail(tr("The samples cannot be copied."), -1);
    // Those of this project hold the variables by GUID, in any order, and
    // are put in the batch's.
    if (!transfer) {
        bool reorder = false;
        const VariableMatch in = form.runMatch(*batch, &reorder);
        if (!in.ok())
            return fail(in.error, -2);
        if (reorder && !inChainOrder(in, data))
            return fail(tr("The samples cannot be copied."), -1);
    }
    std::vector<std::unique_ptr<NodeMatrix>> steps;
    std::unique_ptr<NodeBase> batchCopy;
    if (batch) {
        batchCopy.reset(new NodeBatchTreatment(batch->GetName()));
        const bool otherBefore = m_otherInstrument;
        m_otherInstrument = transfer != nullptr;
        const int code = applyBatch(batch, data, flag, yNames, control, &steps, batchCopy.get());
        m_otherInstrument = otherBefore;
        if (code != 0)
            return code;
    }
    if (transfer) {
        // Slave spectra, treated as the model's data were, onto the master
        // instrument: the transfer was learned on its samples in that form,
        // whose variables they must hold.
        const VariableMatch slave = VariableMatch::of(transfer->slaveVariables(), Variables::of(*data),
                                                      VariableMatch::againstSlaveSet());
        if (!slave.ok())
            return fail(tr("The samples do not fit the slave set the transfer learned on: %1").arg(slave.error), -2);
        if (!inChainOrder(slave, data))
            return fail(tr("The samples cannot be copied."), -1);
        arma::mat mapped;
        if (!transfer->mapSpectra(*data->getMat(), mapped))
            return fail(tr("Data not Matched with the Model! The slave spectra do not have the transfer's "
                           "variables."), -2);
        data->setMat(mapped);
    }

    // The treated samples meet the model's variables: by GUID where they
    // carry them (samples of this project), by wavelength where both have
    // an axis (what the methods kept or selected must be what the model
    // was fitted to), else by count. Mapped slave spectra are in the
    // master's form by count alone.
    if (!transfer) {
        const VariableMatch m = NewSampleMethods::matchModel(model, Variables::of(*data), form.rules());
        if (!m.ok())
            return fail(m.error, -2);
        if (!inChainOrder(m, data))
            return fail(tr("The samples cannot be copied."), -1);
    }
    const int p = model->getXVariableCount();
    if (p > 0 && data->getMatCol() != p)
        return fail(tr("Data not Matched with the Model! The samples have %1 variables, the model %2.")
                        .arg(data->getMatCol()).arg(p), -2);
    if (!data->getMat()->is_finite())
        return fail(tr("The samples hold values that are NaN or infinite."), -1);
    if (control.cancel.load())
        return fail(QCoreApplication::translate("KVB::Interfaces::NodeBatchTreatment4NewSample", "Cancelled."), -3);

    NewSampleResults::Input in;
    in.model = model;
    in.transfer = transfer;
    in.samples = data.get();
    in.original = newSamples;
    in.yNames = yNames;
    in.request = m_request;
    QString message;
    std::unique_ptr<NodeNewSampleResult> result;
    const int code = NewSampleResults::build(in, result, message);
    if (code != 0)
        return fail(message, code);

    // The layout: raw data, the batch applied, the intermediate results,
    // then the folders the results were built in.
    auto* raw = new NodeFolder(NewSampleResults::FolderRawData, QStringLiteral("Raw Data"));
    raw->PushBackChildNode(plainCopy(*newSamples).release());
    auto* inter = new NodeFolder(NewSampleResults::FolderIntermediate, QStringLiteral("Intermediate Results"));
    for (auto& s : steps)
        inter->PushBackChildNode(s.release());
    int at = 0;
    result->InsertChildAt(at++, raw);
    if (batchCopy)
        result->InsertChildAt(at++, batchCopy.release());
    result->InsertChildAt(at, inter);
    out = result.release();
    return 0;
}

} // namespace Interfaces
} // namespace KVB
