#include "nodes/predict/NewSampleMethods.h"

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {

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
    }
    m_chain = std::move(chain);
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
    if (m_applied > 0)
        lines << tr("The data already record %1: not applied again.").arg(names(0, m_applied).join(QStringLiteral(", ")));
    const QStringList cannot = cannotRepeat();
    if (!cannot.isEmpty())
        lines << tr("The model's data were made with %1, which cannot be repeated on other samples.")
                     .arg(cannot.join(QStringLiteral(", ")));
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
