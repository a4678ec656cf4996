#pragma once

#include <memory>

#include <QCoreApplication>
#include <QStringList>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

class NodeModelX;

// What samples go through before a model they took no part in making: one
// rule for every dialog and run that applies a model to samples
// (validation and prediction, the workflow's steps 7 and 8, the sets a
// model run applies, the transfers and the update).
//
// The chain: the methods that made the data the model was fitted to (the
// record of that matrix, MakingMethods), then the methods of the model's
// own batch that ran before its fit (model commands stand for the model
// and are left out), each with what it fitted on the calibration data.
// Samples that record the first methods of the chain themselves (their
// record ends with them: a set of the calibration matrix, data pretreated
// the same way) are not treated with those again; imported samples go
// through all of it. Samples that record methods the chain does not start
// with (made another way) are refused, and so are samples whose variables
// are not those the chain takes where they join it (another wavelength
// range, reversed, shifted: VariableMatch).
class NewSampleMethods
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::NewSampleMethods)

public:
    // model: a model, or a transferred model (the chain of its inner
    // model); samples: the data to apply it to (a matrix, a set, a result
    // matrix, or a copy carrying its record), null when not chosen yet.
    NewSampleMethods(const NodeBase* model, const NodeBase* samples);

    // False when a copy of the methods could not be made.
    bool valid() const { return m_chain != nullptr; }
    // The whole chain; its first dataCount() methods are the record of the
    // model's data, the rest come from its own batch.
    const NodeBatchTreatment& chain() const { return *m_chain; }
    int dataCount() const { return m_dataCount; }
    // How many methods of the chain's start the samples already record.
    int applied() const { return m_applied; }
    // Copies of what the samples still go through: the chain from
    // applied().
    std::unique_ptr<NodeBatchTreatment> toApply() const;
    // The names of the chain's methods from..to-1, as the tree shows them.
    QStringList names(int from, int to) const;
    // The names of the methods the samples still need that the program
    // cannot repeat on them.
    QStringList cannotRepeat() const;
    // The variables the samples must have where they join the chain (at
    // applied()): those the first cut after it was made on (a column set's,
    // a variable selection's), else the model's own where every method
    // keeps the variables; nothing known (count 0) where a method before
    // the first cut makes other variables (interpolation, a derivative
    // that drops columns) or the model keeps none.
    Variables needed() const { return m_needed; }
    // How the samples met needed() (VariableMatch::By::Nothing without
    // samples, or where nothing is known), and which of their columns hold
    // the variables needed.
    const VariableMatch& match() const { return m_match; }
    // Why the samples cannot be brought into the model's form: they record
    // methods the chain does not start with, or their variables are not
    // those needed; empty when they can (or no samples were given).
    QString refusal() const;
    // The first half of that alone: why samples made another way are
    // refused (slave spectra, whose variables meet the model only once
    // mapped, are checked for this alone).
    QString foreignReason() const;
    // One line for a dialog: the methods already in the samples (not
    // applied again), those that cannot be repeated, why the samples are
    // refused, and that they are matched by position where no side has an
    // axis; empty when there is nothing to tell.
    QString remark() const;

    // The variables samples must have to go through methods from from on
    // and then meet model (as needed() says of the chain).
    // cut (where given) tells whether they are what a cut was made on, which
    // samples of this project are then cut to; else they are the model's,
    // reached after methods that work on every column the samples have, so
    // such samples are only checked to hold them and go in whole.
    static Variables neededBy(const QList<NodeBase*>& methods, int from, const NodeBase* model,
                              bool* cut = nullptr);
    // Whether samples meeting needed() are cut to it before the methods.
    bool cutBeforeMethods() const { return m_cut; }
    // The variables a model's data hold after every method (its copy of
    // the data; the model's own list of variables where it keeps no copy).
    static Variables modelVariables(const NodeBase* model);
    // The reason samples that went through the chain cannot be applied to
    // the model: their variables, matched as VariableMatch says, in match.
    static VariableMatch matchModel(const NodeBase* model, const Variables& treated);

    // The reason no method of the chain from applied() on can be repeated
    // when one cannot, for the run's refusal.
    static QString cannotRepeatReason(const QString& method);

private:

    std::unique_ptr<NodeBatchTreatment> m_chain;
    int m_dataCount = 0;
    int m_applied = 0;
    // The samples' own record, when it holds methods the chain does not
    // start with.
    QStringList m_foreign;
    Variables m_needed;
    bool m_cut = false;
    VariableMatch m_match;
};

} // namespace Interfaces
} // namespace KVB
