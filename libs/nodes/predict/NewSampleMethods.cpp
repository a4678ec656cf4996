#include "nodes/predict/NewSampleMethods.h"

#include <QSet>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/core/NodeText.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {

namespace {

bool passedOver(const NodeBase* m)
{
    const auto* command = qobject_cast<const NodeCommand*>(m);
    return command && command->newSampleUse() == NodeCommand::NewSampleUse::PassOver;
}

// A cut to columns of a record or a variable selection that ran: what it
// was made on and what it keeps; false for any other method.
bool cutOf(const NodeBase* m, Variables* source, Variables* kept)
{
    if (const auto* columns = qobject_cast<const NodeCommandColumns*>(m)) {
        if (source)
            *source = columns->source();
        if (kept)
            *kept = columns->keptVariables();
        return true;
    }
    if (const auto* selection = qobject_cast<const NodeCommandVarSel*>(m)) {
        if (source) {
            *source = selection->sourceVariables();
            source->count = selection->getVarCount();
        }
        if (kept)
            *kept = selection->selectedVariables();
        return true;
    }
    return false;
}

const NodeModelX* innerOf(const NodeBase* model)
{
    const auto* transfer = qobject_cast<const NodeModelTransfer*>(model);
    return transfer ? transfer->innerModel() : qobject_cast<const NodeModelX*>(model);
}

// The GUIDs of the variables every cut and selection of methods was made on.
void addCutFamilies(const QList<NodeBase*>& methods, QStringList& out)
{
    for (const NodeBase* m : methods) {
        Variables source;
        if (cutOf(m, &source, nullptr))
            out << source.guids;
    }
}

} // namespace

NewSampleMethods::NewSampleMethods(const NodeBase* model, const NodeBase* samples)
{
    const auto* transfer = qobject_cast<const NodeModelTransfer*>(model);
    const NodeModelX* inner = innerOf(model);
    std::unique_ptr<NodeBatchTreatment> chain;
    if (const NodeMatrix* data = inner ? inner->getTrainMatrix() : nullptr) {
        chain = MakingMethods::of(data, false);
    } else {
        chain = std::make_unique<NodeBatchTreatment>(MakingMethods::recordName());
    }
    if (!chain)
        return;
    m_dataCount = chain->GetChildren().size();
    // Then the model's own methods before its fit.
    if (inner && !MakingMethods::appendMethods(*chain, inner->getBatch()))
        return;
    m_chain = std::move(chain);
    m_olderModel = inner && !inner->knowsHowDataWereMade();
    // Samples that share a variable with the model's making are data of
    // this project: matched by GUID alone.
    if (samples && !transfer) {
        Variables known;
        known.guids = family(inner);
        known.count = known.guids.size();
        m_rules.guidsOnly = variablesOf(samples).sharesAny(known);
    }
    // Slave spectra of a transfer meet the model only once mapped: they
    // must hold the variables of the slave set the transfer learned on,
    // as the model's data were made (checked here where the methods keep
    // the variables; after them otherwise, by the run).
    settle(samples, modelVariables(inner), !transfer);
    if (transfer) {
        m_transfer = true;
        m_atEnd = transfer->slaveVariables();
        bool cut = true;
        const Variables slave =
            m_chain ? neededBy(m_chain->GetChildren(), m_applied, m_chain->GetChildren().size(), m_atEnd, &cut)
                    : Variables();
        if (!cut && slave.known()) {
            m_needed = slave;
            if (samples && m_foreign.isEmpty())
                m_match = VariableMatch::of(slave, m_samples, VariableMatch::againstSlaveSet());
        }
    }
}

NewSampleMethods NewSampleMethods::beforeFit(const NodeBase* training, const NodeBatchTreatment* batch,
                                             const NodeBase* samples)
{
    NewSampleMethods out;
    std::unique_ptr<NodeBatchTreatment> chain = MakingMethods::of(training);
    if (!chain)
        return out;
    out.m_dataCount = chain->GetChildren().size();
    // The batch's methods up to its first model: they run on the training
    // data before the fit, and on the sets after it.
    Variables atEnd = variablesOf(training);
    bool widthKept = true;
    if (batch) {
        for (const NodeBase* m : batch->GetChildren()) {
            if (NodeBatchTreatment::isModelCommandType(m->GetNodeType()))
                break;
            if (!MakingMethods::keeps(m))
                continue;
            std::unique_ptr<NodeBase> copy(m->Clone());
            if (!copy || !chain->PushBackChildNode(copy.get()))
                return out;
            copy.release();
            const auto* pretreat = qobject_cast<const NodeCommandPretreat*>(m);
            widthKept = widthKept && pretreat && pretreat->keepsWidth();
        }
    }
    out.m_chain = std::move(chain);
    // Methods of the batch that change the variables have not run yet:
    // what the model will take after them is not known.
    if (!widthKept)
        atEnd = Variables();
    if (samples) {
        Variables known = variablesOf(training);
        known.guids << atEnd.guids;
        addCutFamilies(out.m_chain->GetChildren(), known.guids);
        known.count = known.guids.size();
        out.m_rules.guidsOnly = variablesOf(samples).sharesAny(known);
    }
    out.settle(samples, atEnd, true);
    return out;
}

void NewSampleMethods::settle(const NodeBase* samples, const Variables& atEnd, bool checkVariables)
{
    m_atEnd = atEnd;
    m_applied = 0;
    m_recorded = 0;
    m_foreign.clear();
    m_cutsOnly.clear();
    m_cut = false;
    m_needed = Variables();
    m_match = VariableMatch();
    m_haveSamples = samples != nullptr;
    if (!m_chain)
        return;
    const QList<NodeBase*>& chain = m_chain->GetChildren();
    if (samples) {
        const std::unique_ptr<NodeBatchTreatment> theirs = MakingMethods::of(samples);
        if (!theirs) {
            m_chain.reset();
            return;
        }
        m_applied = MakingMethods::alreadyApplied(*theirs, *m_chain);
        m_recorded = m_applied;
        // Methods of the samples' own that the chain does not start with:
        // they were made another way. Where those are only cuts to
        // columns, the samples differ in their variables alone, which the
        // match below names.
        const QList<NodeBase*>& own = theirs->GetChildren();
        bool onlyCuts = true;
        for (int i = 0; i < own.size() - m_applied; ++i)
            onlyCuts = onlyCuts && cutOf(own.at(i), nullptr, nullptr);
        if (m_applied < own.size() && !m_olderModel)
            for (const NodeBase* m : own)
                (onlyCuts ? m_cutsOnly : m_foreign) << NodeText::shown(m->GetName());
        m_samples = variablesOf(samples);
    }
    if (!checkVariables)
        return;
    m_needed = neededBy(chain, m_applied, chain.size(), atEnd, &m_cut);
    if (!samples || !m_foreign.isEmpty() || !m_needed.known())
        return;
    m_match = VariableMatch::of(m_needed, m_samples, m_rules);
    if (m_match.ok())
        return;
    // Samples that hold just the variables a cut that comes next keeps (an
    // instrument that measures only that range, data cut before import)
    // need not be cut: the cut counts as done.
    const Held held = heldCuts(chain, m_applied);
    if (held.next >= 0) {
        m_applied = held.next;
        m_needed = held.kept;
        m_cut = true;
        m_match = held.match;
        return;
    }
    if (!held.refusal.isEmpty())
        m_match.error = held.refusal;
}

NewSampleMethods::Held NewSampleMethods::heldCuts(const QList<NodeBase*>& methods, int from) const
{
    Held out;
    VariableMatch::Rules anyOrder = m_rules;
    anyOrder.anyOrder = true;
    for (int j = std::max(0, from); j < methods.size(); ++j) {
        if (passedOver(methods.at(j)))
            continue;
        Variables source, kept;
        if (!cutOf(methods.at(j), &source, &kept) || !kept.known())
            break;
        anyOrder.rising = source.rising();
        const VariableMatch held = VariableMatch::of(kept, m_samples, anyOrder);
        if (held.ok()) {
            out.next = j + 1;
            out.kept = kept;
            out.match = held;
            out.refusal.clear();
            return out;
        }
        // Refused: named against the variables the model uses (those the
        // cut keeps, along the axis), unless the samples are as many as
        // what the cut was made on, which then tells more.
        out.refusal = source.count != m_samples.count ? held.error : QString();
    }
    return out;
}

bool NewSampleMethods::chainRises() const
{
    // The direction of the data the last cut of the chain was made on.
    bool rising = true;
    if (m_chain)
        for (const NodeBase* m : m_chain->GetChildren()) {
            Variables source;
            if (cutOf(m, &source, nullptr) && source.hasAxis())
                rising = source.rising();
        }
    return rising;
}

Variables NewSampleMethods::neededBy(const QList<NodeBase*>& methods, int from, const NodeBase* model, bool* cut)
{
    return neededBy(methods, from, methods.size(), modelVariables(model), cut);
}

Variables NewSampleMethods::neededBy(const QList<NodeBase*>& methods, int from, int to, const Variables& atEnd,
                                     bool* cut)
{
    if (cut)
        *cut = true;
    for (int i = std::max(0, from); i < std::min(to, int(methods.size())); ++i) {
        const NodeBase* m = methods.at(i);
        Variables source;
        if (cutOf(m, &source, nullptr))
            return source;
        // A model command stands for the model, which comes last.
        if (NodeBatchTreatment::isModelCommandType(m->GetNodeType()))
            break;
        if (passedOver(m))
            continue;
        const auto* pretreat = qobject_cast<const NodeCommandPretreat*>(m);
        if (!pretreat || !pretreat->keepsWidth())
            return Variables();
    }
    if (cut)
        *cut = false;
    return atEnd;
}

Variables NewSampleMethods::variablesOf(const NodeBase* samples)
{
    if (const auto* matrix = qobject_cast<const NodeMatrix*>(samples))
        return Variables::of(*matrix);
    const auto* set = qobject_cast<const NodeMatrixSubSet*>(samples);
    const NodeMatrix* parent = set ? set->getParentMatrix() : nullptr;
    if (!parent)
        return Variables();
    QVector<int> at;
    for (int c = 0; c < set->getMatColNum(); ++c)
        at << set->parentCol(c);
    return Variables::of(*parent).at(at);
}

QStringList NewSampleMethods::family(const NodeBase* model)
{
    QStringList out;
    const NodeModelX* inner = innerOf(model);
    if (!inner)
        return out;
    out << inner->getAllVariableGUIDs();
    if (const NodeMatrix* data = inner->getTrainMatrix()) {
        out << data->getColGUIDs();
        if (const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(data, false))
            addCutFamilies(record->GetChildren(), out);
    }
    if (const NodeBatchTreatment* own = inner->getBatch())
        addCutFamilies(own->GetChildren(), out);
    return out;
}

Variables NewSampleMethods::modelVariables(const NodeBase* model)
{
    const NodeModelX* inner = innerOf(model);
    Variables v;
    if (!inner)
        return v;
    // What the model was fitted to, as it keeps it: an edit of its copy
    // of the data afterwards changes nothing it takes.
    const Variables fitted = inner->fittedVariables();
    if (fitted.known())
        return fitted;
    const NodeMatrix* data = inner->getTrainMatrix();
    const Variables ofData = data ? Variables::of(*data) : Variables();
    const QStringList& guids = inner->getAllVariableGUIDs();
    if (guids.isEmpty() || guids == ofData.guids)
        return data ? ofData : Variables{QStringList(), arma::rowvec(), inner->getXVariableCount(), false};
    // The model's variables among the columns of its data.
    QVector<int> at;
    for (const QString& g : guids) {
        const int c = ofData.guids.indexOf(g);
        if (c < 0) {
            v.guids = guids;
            v.count = guids.size();
            return v;
        }
        at << c;
    }
    return ofData.at(at);
}

VariableMatch NewSampleMethods::matchModel(const NodeBase* model, const Variables& treated,
                                           const VariableMatch::Rules& rules)
{
    return VariableMatch::of(modelVariables(model), treated, rules);
}

VariableMatch NewSampleMethods::runMatch(const NodeBatchTreatment& batch, bool* reorder) const
{
    const QList<NodeBase*>& methods = batch.GetChildren();
    bool cut = false;
    const Variables needed = neededBy(methods, 0, methods.size(), m_atEnd, &cut);
    VariableMatch m = VariableMatch::of(needed, m_samples, m_rules);
    if (reorder)
        *reorder = cut;
    if (m.ok() || !needed.known())
        return m;
    // A cut the batch begins with takes samples that hold just what it
    // keeps (its step then leaves them as they are).
    const Held held = heldCuts(methods, 0);
    if (held.next >= 0) {
        if (reorder)
            *reorder = false;
        return held.match;
    }
    if (!held.refusal.isEmpty()) {
        m.error = held.refusal;
        return m;
    }
    // The model's own variables, held along the axis where the model
    // keeps them in another order (as a selection ranked them): the run
    // puts the samples in the model's order first.
    if (!cut) {
        VariableMatch::Rules anyOrder = m_rules;
        anyOrder.anyOrder = true;
        anyOrder.rising = chainRises();
        const VariableMatch reordered = VariableMatch::of(needed, m_samples, anyOrder);
        if (reordered.ok()) {
            if (reorder)
                *reorder = true;
            return reordered;
        }
    }
    return m;
}

QString NewSampleMethods::refusal() const
{
    const std::unique_ptr<NodeBatchTreatment> rest = toApply();
    return rest ? refusalFor(*rest) : foreignReason();
}

QString NewSampleMethods::refusalFor(const NodeBatchTreatment& batch) const
{
    // Samples cut to other columns than the chain's are told by their
    // variables where those are checked (not for a transfer's slave).
    const QString foreign = foreignReason();
    if ((!m_foreign.isEmpty() || m_transfer) && !foreign.isEmpty())
        return foreign;
    if (!m_haveSamples || !m_chain)
        return QString();
    if (m_transfer)
        return m_match.ok() ? QString()
                            : tr("The samples do not fit the slave set the transfer learned on: %1").arg(m_match.error);
    return runMatch(batch).error;
}

QString NewSampleMethods::foreignReason() const
{
    if (!m_foreign.isEmpty() || !m_cutsOnly.isEmpty()) {
        const QStringList chain = names(0, m_chain ? m_chain->GetChildren().size() : 0);
        return tr("The samples were made with %1, the model's data with %2: apply the model to samples as "
                  "imported or made the same way.")
            .arg((m_foreign.isEmpty() ? m_cutsOnly : m_foreign).join(QStringLiteral(", ")),
                 chain.isEmpty() ? tr("no method") : chain.join(QStringLiteral(", ")));
    }
    return QString();
}

std::unique_ptr<NodeBatchTreatment> NewSampleMethods::toApply() const
{
    if (!m_chain)
        return nullptr;
    auto out = std::make_unique<NodeBatchTreatment>(m_chain->GetName());
    const QList<NodeBase*>& all = m_chain->GetChildren();
    for (int i = m_applied; i < all.size(); ++i) {
        std::unique_ptr<NodeBase> copy(all.at(i)->Clone());
        if (!copy || !out->PushBackChildNode(copy.get()))
            return nullptr;
        copy.release();
    }
    return out;
}

QStringList NewSampleMethods::names(int from, int to) const
{
    QStringList out;
    if (!m_chain)
        return out;
    const QList<NodeBase*>& all = m_chain->GetChildren();
    for (int i = std::max(0, from); i < std::min(to, int(all.size())); ++i)
        out << NodeText::shown(all.at(i)->GetName());
    return out;
}

QStringList NewSampleMethods::cannotRepeat() const
{
    QStringList out;
    if (!m_chain)
        return out;
    const QList<NodeBase*>& all = m_chain->GetChildren();
    for (int i = m_applied; i < all.size(); ++i) {
        const auto* command = qobject_cast<const NodeCommand*>(all.at(i));
        if (command && command->newSampleUse() == NodeCommand::NewSampleUse::CannotRepeat)
            out << NodeText::shown(command->GetName());
    }
    return out;
}

QString NewSampleMethods::positionRemark(const VariableMatch& match) const
{
    if (match.by != VariableMatch::By::Count || !match.ok())
        return QString();
    if (match.countAxis)
        return tr("The axis is a plain count of the columns (1, 2, 3, ...), which says no more than their "
                  "positions: the samples are matched to the model's variables by position.");
    return m_samples.hasAxis() ? tr("The model's data have no wavelength axis: the samples are matched to its "
                                    "variables by position.")
                               : tr("The samples have no wavelength axis: they are matched to the model's variables "
                                    "by position.");
}

QString NewSampleMethods::remark() const
{
    const std::unique_ptr<NodeBatchTreatment> rest = toApply();
    if (!rest)
        return refusal();
    return remarkFor(*rest);
}

QString NewSampleMethods::remarkFor(const NodeBatchTreatment& batch) const
{
    QStringList lines;
    if (m_haveSamples) {
        const QString refused = refusalFor(batch);
        if (!refused.isEmpty())
            return refused;
    }
    if (m_olderModel)
        lines << tr("The model was made by an earlier version, which did not record how its data were made: the "
                    "samples are taken as they are.");
    if (m_recorded > 0)
        lines << tr("The data already record %1: not applied again.").arg(names(0, m_recorded).join(QStringLiteral(", ")));
    if (m_applied > m_recorded)
        lines << tr("The samples hold just the variables %1 keeps: they are not cut again.")
                     .arg(names(m_recorded, m_applied).join(QStringLiteral(", ")));
    const QStringList cannot = cannotRepeat();
    if (!cannot.isEmpty())
        lines << tr("The model's data were made with %1, which cannot be repeated on other samples.")
                     .arg(cannot.join(QStringLiteral(", ")));
    if (m_haveSamples && m_chain) {
        const QString position = positionRemark(m_transfer ? m_match : runMatch(batch));
        if (!position.isEmpty())
            lines << position;
    }
    return lines.join(QLatin1Char('\n'));
}

QString NewSampleMethods::cannotRepeatReason(const QString& method)
{
    return tr("The model's data were made with \"%1\", which cannot be repeated on other samples: apply the model "
              "to samples made the same way.")
        .arg(method);
}

} // namespace Interfaces
} // namespace KVB
