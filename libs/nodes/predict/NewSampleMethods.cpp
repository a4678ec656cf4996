#include "nodes/predict/NewSampleMethods.h"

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

// The variables of listed samples: a matrix's, a set's columns.
Variables variablesOfSamples(const NodeBase* samples)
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

} // namespace

NewSampleMethods::NewSampleMethods(const NodeBase* model, const NodeBase* samples)
{
    const auto* transfer = qobject_cast<const NodeModelTransfer*>(model);
    const NodeModelX* inner = transfer ? transfer->innerModel() : qobject_cast<const NodeModelX*>(model);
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
    if (samples) {
        const std::unique_ptr<NodeBatchTreatment> theirs = MakingMethods::of(samples);
        if (!theirs)
            return;
        m_applied = MakingMethods::alreadyApplied(*theirs, *chain);
        // Methods of the samples' own that the chain does not start with:
        // they were made another way.
        if (m_applied < theirs->GetChildren().size() && (!inner || inner->knowsHowDataWereMade()))
            for (const NodeBase* m : theirs->GetChildren())
                m_foreign << NodeText::shown(m->GetName());
    }
    m_chain = std::move(chain);
    // Slave spectra of a transfer meet the model only once mapped.
    if (!transfer)
        m_needed = neededBy(m_chain->GetChildren(), m_applied, inner, &m_cut);
    if (samples && m_foreign.isEmpty() && m_needed.known())
        m_match = VariableMatch::of(m_needed, variablesOfSamples(samples));
}

Variables NewSampleMethods::neededBy(const QList<NodeBase*>& methods, int from, const NodeBase* model, bool* cut)
{
    if (cut)
        *cut = true;
    for (int i = std::max(0, from); i < methods.size(); ++i) {
        const NodeBase* m = methods.at(i);
        if (const auto* columns = qobject_cast<const NodeCommandColumns*>(m))
            return columns->source();
        if (const auto* selection = qobject_cast<const NodeCommandVarSel*>(m)) {
            Variables v = selection->sourceVariables();
            v.count = selection->getVarCount();
            return v;
        }
        // A model command stands for the model, which comes last.
        if (NodeBatchTreatment::isModelCommandType(m->GetNodeType()))
            break;
        const auto* command = qobject_cast<const NodeCommand*>(m);
        if (command && command->newSampleUse() == NodeCommand::NewSampleUse::PassOver)
            continue;
        const auto* pretreat = qobject_cast<const NodeCommandPretreat*>(m);
        if (!pretreat || !pretreat->keepsWidth())
            return Variables();
    }
    if (cut)
        *cut = false;
    return modelVariables(model);
}

Variables NewSampleMethods::modelVariables(const NodeBase* model)
{
    const auto* transfer = qobject_cast<const NodeModelTransfer*>(model);
    const NodeModelX* inner = transfer ? transfer->innerModel() : qobject_cast<const NodeModelX*>(model);
    Variables v;
    if (!inner)
        return v;
    const NodeMatrix* data = inner->getTrainMatrix();
    const Variables ofData = data ? Variables::of(*data) : Variables();
    const QStringList& guids = inner->getAllVariableGUIDs();
    if (guids.isEmpty() || guids == ofData.guids)
        return data ? ofData : Variables{QStringList(), arma::rowvec(), inner->getXVariableCount()};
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

VariableMatch NewSampleMethods::matchModel(const NodeBase* model, const Variables& treated)
{
    return VariableMatch::of(modelVariables(model), treated);
}

QString NewSampleMethods::refusal() const
{
    const QString foreign = foreignReason();
    return foreign.isEmpty() ? m_match.error : foreign;
}

QString NewSampleMethods::foreignReason() const
{
    if (!m_foreign.isEmpty()) {
        const QStringList chain = names(0, m_chain ? m_chain->GetChildren().size() : 0);
        return tr("The samples were made with %1, the model's data with %2: apply the model to samples as "
                  "imported or made the same way.")
            .arg(m_foreign.join(QStringLiteral(", ")),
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

QString NewSampleMethods::remark() const
{
    QStringList lines;
    const QString refused = refusal();
    if (!refused.isEmpty())
        return refused;
    if (m_applied > 0)
        lines << tr("The data already record %1: not applied again.").arg(names(0, m_applied).join(QStringLiteral(", ")));
    const QStringList cannot = cannotRepeat();
    if (!cannot.isEmpty())
        lines << tr("The model's data were made with %1, which cannot be repeated on other samples.")
                     .arg(cannot.join(QStringLiteral(", ")));
    if (m_match.by == VariableMatch::By::Count)
        lines << (m_needed.hasAxis()
                      ? tr("The samples have no wavelength axis: they are matched to the model's variables by "
                           "position.")
                      : tr("The model's data have no wavelength axis: the samples are matched to its variables by "
                           "position."));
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
