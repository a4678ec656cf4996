#include "nodes/predict/ChosenSets.h"

#include <QCoreApplication>

#include "nodes/commands/MakingMethods.h"
#include "nodes/matrix/Variables.h"
#include "nodes/predict/NewSampleMethods.h"

namespace KVB {
namespace Interfaces {
namespace ChosenSets {

QString refusal(const NewSampleMethods& methods, bool variables)
{
    const QString why = variables ? methods.refusal() : methods.foreignReason();
    if (!why.isEmpty())
        return why;
    const QStringList cannot = methods.cannotRepeat();
    return cannot.isEmpty() ? QString() : NewSampleMethods::cannotRepeatReason(cannot.first());
}

QString beforeFit(const NodeBase* training, const NodeBatchTreatment* batch, const NodeBase* set, bool variables)
{
    if (!training || !set)
        return QString();
    return refusal(NewSampleMethods::beforeFit(training, batch, set), variables);
}

QString ofModel(const NodeBase* model, const NodeBase* set)
{
    if (!model || !set)
        return QString();
    return refusal(NewSampleMethods(model, set));
}

QString ofSlave(const NodeBase* model, const NodeBase* set, const NodeBase* slave)
{
    if (!model || !set)
        return QString();
    const QString made = refusal(NewSampleMethods(model, set), false);
    if (!made.isEmpty() || !slave || !MakingMethods::sameForm(slave, set))
        return made;
    const VariableMatch m =
        VariableMatch::of(NewSampleMethods::variablesOf(slave), NewSampleMethods::variablesOf(set));
    return m.ok() ? QString()
                  : QCoreApplication::translate("KVB::Interfaces::ChosenSets", "The samples do not fit the slave set: %1")
                        .arg(m.error);
}

} // namespace ChosenSets
} // namespace Interfaces
} // namespace KVB
