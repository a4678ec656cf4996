#pragma once

#include <memory>

#include <QList>

#include "nodes/commands/NodeBatchTreatment.h"

namespace KVB {
namespace Interfaces {

class NodeCommand;
class NodeMatrix;

// The record of how a matrix was made: a batch (0x1005) under the matrix
// holding copies of the methods that made it from imported data, in order,
// with what each fitted. Whatever makes a matrix from another writes it
// here: the pretreatment dialogs and the manual tools, Apply Batch, the
// workflow's pretreatment and variable-selection steps, a variable
// selection that makes a matrix, the expression calculator. A model keeps
// its copy of the data with the record, so that samples it meets later can
// be treated as its data were (NewSampleMethods).
//
// A method that changes values but not the samples' form (noise) is not
// recorded. A step that cannot be done again on other samples (a manual
// correction, a transposition, an expression, a result matrix taken as
// data) is recorded all the same: it tells whoever applies a model that the
// samples cannot be brought into the model's form by the program.
namespace MakingMethods {

// The record's name when a matrix gets its first.
QString recordName();
// The stored name of a step no command repeats ("Expression", "Result
// Matrix") with what it was: "Expression (V1/V2)".
QString stepName(const QString& what, const QString& which);

// The methods that made node, as a new batch of copies (empty for imported
// data, never null):
// - a matrix: its record;
// - a set: its parent matrix's, followed, where the set keeps other
//   columns than its parent's, by the cut to them (NodeCommandColumns);
// - a result matrix of a model (scores, loadings, ...): a step that cannot
//   be repeated, named after it;
// - a model's copy of its data: its record, then the methods of the model's
//   own batch before the fit (the run that made the model treated the copy
//   with them); with ownBatch false, the record alone.
std::unique_ptr<NodeBatchTreatment> of(const NodeBase* node, bool ownBatch = true);

// Gives made the record of from followed by methods (each copied with what
// it fitted; model commands and methods passed over left out), in place of
// any record made held; a made that ends with no method holds none. False
// when a copy cannot be made.
bool record(const NodeBase* from, NodeMatrix& made, const QList<const NodeBase*>& methods = {});
// The same with a record given as a batch (null: none) in place of from's.
bool recordBatch(const NodeBatchTreatment* before, NodeMatrix& made, const QList<const NodeBase*>& methods = {});

// Whether a record keeps method: a command that is no model, transfer or
// update command and that samples do not pass over.
bool keeps(const NodeBase* method);
// Appends to batch copies of the methods among the children of from that a
// record keeps (no model command, no method passed over). False when a copy
// cannot be made.
bool appendMethods(NodeBatchTreatment& batch, const NodeBase* from);

// The node whose record describes data listed as first, or as first and
// second (a row set and a column set of one matrix: the column set, whose
// record holds the cut to its columns).
const NodeBase* listedSource(const NodeBase* first, const NodeBase* second = nullptr);

// Whether a and b are the same method done the same way (NodeCommand::
// sameMethodAs); false for anything that is not a command.
bool same(const NodeBase* a, const NodeBase* b);
// How many methods of the start of chain the samples' record already ends
// with: the largest k such that the last k methods of samples are the first
// k of chain.
int alreadyApplied(const NodeBatchTreatment& samples, const NodeBatchTreatment& chain);
// Whether two data were made the same way (records of the same methods).
bool sameForm(const NodeBase* a, const NodeBase* b);
// The same with the cuts to columns left out: whether two data went through
// the same methods, whichever columns they were cut to.
bool sameMethods(const NodeBase* a, const NodeBase* b);

} // namespace MakingMethods

} // namespace Interfaces
} // namespace KVB
