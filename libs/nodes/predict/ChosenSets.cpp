/*
 * Turns what NewSampleMethods finds about a chosen set into one reason text, empty where the set
 * may be used. beforeFit() asks for a model still to be made, ofModel() and ofSlave() for an
 * existing one; they differ in whether variables and methods that cannot be repeated count.
 */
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
    return variables ? methods.refusal() : methods.foreignReason();
}

QString cannotRepeat(const NewSampleMethods& methods)
{
    const QStringList cannot = methods.cannotRepeat();
    // Only the first such method is named, as one is enough to refuse the set.
    return cannot.isEmpty() ? QString() : NewSampleMethods::cannotRepeatReason(cannot.first());
}

QString beforeFit(const NodeBase* training, const NodeBatchTreatment* batch, const NodeBase* set, bool variables)
{
    if (!training || !set)
        return QString();
    return refusal(NewSampleMethods::beforeFit(training, batch, set), variables);
}

QString ofModel(const NodeBase* model, const NodeBase* set, bool learnedOn)
{
    if (!model || !set)
        return QString();
    const NewSampleMethods methods(model, set);
    const QString why = refusal(methods);
    // The refusal takes precedence; a method that cannot be repeated is reported only for a set
    // the transfer is learned on.
    return why.isEmpty() && learnedOn ? cannotRepeat(methods) : why;
}

QString ofSlave(const NodeBase* model, const NodeBase* set, const NodeBase* slave)
{
    if (!model || !set)
        return QString();
    const NewSampleMethods methods(model, set);
    const QString made = refusal(methods, false);
    if (!made.isEmpty())
        return made;
    if (!slave)
        return cannotRepeat(methods);
    // Sets made in different ways cannot be compared by their present variables, so no mismatch is
    // reported here.
    if (!MakingMethods::sameForm(slave, set))
        return QString();
    const VariableMatch m =
        VariableMatch::of(NewSampleMethods::variablesOf(slave), NewSampleMethods::variablesOf(set),
                          VariableMatch::againstSlaveSet());
    return m.ok() ? QString()
                  : QCoreApplication::translate("KVB::Interfaces::ChosenSets", "The samples do not fit the slave set: %1")
                        .arg(m.error);
}

} // namespace ChosenSets
} // namespace Interfaces
} // namespace KVB
