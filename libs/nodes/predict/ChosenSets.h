#pragma once

#include <QString>

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeBatchTreatment;
class NewSampleMethods;

// Why a validation, prediction or transfer set a dialog is given cannot go
// into the run, asked when the set is chosen and again on OK, so that no
// run starts with a set that cannot take the model: samples made another
// way than the model's data, and samples whose variables are not those the
// chain takes (another range, reversed, shifted). Empty where they can, or
// where nothing is known yet (no training data, no model).
//
// A validation or prediction set that would need a method that cannot be
// repeated on it is taken: the run leaves it out with the reason and makes
// the model. The sets a transfer is learned on (master and slave) are
// refused for it, since the run cannot go on without them.
//
// The sets are given as the dialogs list them: the node whose record
// describes the data (MakingMethods::listedSource).
namespace ChosenSets {

// What NewSampleMethods says of the samples; with variables false, only
// how they were made.
QString refusal(const NewSampleMethods& methods, bool variables = true);
// The reason the samples cannot go through the chain where they would need
// a method that cannot be repeated on them; empty where they would not.
QString cannotRepeat(const NewSampleMethods& methods);
// A set of a model still to be fitted on training after the methods of
// batch that come before its models (null: none, a set-up dialog of one
// model). With variables false, only how the set was made and the methods
// it would need (a row set listed alone, whose columns a column set may
// still choose).
QString beforeFit(const NodeBase* training, const NodeBatchTreatment* batch, const NodeBase* set,
                  bool variables = true);
// A set of a model that exists (the master set of a transfer, an update's
// samples and its validation and prediction sets); learnedOn: a set the
// transfer is learned on.
QString ofModel(const NodeBase* model, const NodeBase* set, bool learnedOn = false);
// Samples of the slave instrument: checked for how they were made only,
// since their variables meet the model through the transfer. The slave set
// itself (slave null) is learned on; its new sets (slave given) then hold
// the slave set's variables, as the run holds them once both are treated:
// where both were made alike, their variables as they are.
QString ofSlave(const NodeBase* model, const NodeBase* set, const NodeBase* slave = nullptr);
} // namespace ChosenSets

} // namespace Interfaces
} // namespace KVB
