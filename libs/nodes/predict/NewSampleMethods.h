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
    // The same before the model exists: the model a run is to fit on
    // training (the data as listed: the source MakingMethods::listedSource
    // names) after the methods of batch that come before its models. What
    // a validation or prediction set of that run must be, checked when the
    // set is chosen.
    static NewSampleMethods beforeFit(const NodeBase* training, const NodeBatchTreatment* batch,
                                      const NodeBase* samples);

    // False when a copy of the methods could not be made.
    bool valid() const { return m_chain != nullptr; }
    // The whole chain; its first dataCount() methods are the record of the
    // model's data, the rest come from its own batch.
    const NodeBatchTreatment& chain() const { return *m_chain; }
    int dataCount() const { return m_dataCount; }
    // How many methods of the chain's start the samples need not go
    // through: those their record ends with, then any cuts to columns that
    // follow where the samples hold just the variables those cuts keep.
    int applied() const { return m_applied; }
    // How many of those the samples record (the rest are cuts whose
    // variables they hold as they are).
    int recorded() const { return m_recorded; }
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
    // that drops columns) or the model keeps none. Samples that hold just
    // the variables of the cuts at applied() need those (in the order the
    // cut keeps them).
    Variables needed() const { return m_needed; }
    // How the samples met needed() (VariableMatch::By::Nothing without
    // samples, or where nothing is known), and which of their columns hold
    // the variables needed.
    const VariableMatch& match() const { return m_match; }
    // The rules the samples' variables are matched by: GUIDs alone for
    // samples whose variables the project knows from the model's making.
    const VariableMatch::Rules& rules() const { return m_rules; }
    // Why the samples cannot be brought into the model's form: they record
    // methods the chain does not start with, or their variables are not
    // those needed; empty when they can (or no samples were given).
    QString refusal() const;
    // The first half of that alone: why samples made another way are
    // refused (slave spectra, whose variables meet the model only once
    // mapped, are checked for this alone; for them a cut to other columns
    // is another way too).
    QString foreignReason() const;
    // One line for a dialog: the methods already in the samples (not
    // applied again), those that cannot be repeated, why the samples are
    // refused, and that they are matched by position where no side has an
    // axis; empty when there is nothing to tell.
    QString remark() const;
    // The same for a run that applies batch (the chain from applied() with
    // the methods the user left out gone) in place of toApply(): what that
    // run will do with these samples, and why it refuses them.
    QString remarkFor(const NodeBatchTreatment& batch) const;
    // Why a run applying batch (as above) refuses the samples; empty when
    // it takes them.
    QString refusalFor(const NodeBatchTreatment& batch) const;
    // How the samples as they are meet a run of batch: the variables it
    // needs first (the first cut's source, else the model's), found by
    // the rules(); a cut the batch begins with also takes samples holding
    // just what it keeps. reorder says whether the run puts the samples'
    // columns in the order of the match before the methods (a cut will be
    // made from them, or the model keeps its variables in another order).
    VariableMatch runMatch(const NodeBatchTreatment& batch, bool* reorder = nullptr) const;

    // The variables samples must have to go through methods from from on
    // and then meet model (as needed() says of the chain).
    // cut (where given) tells whether they are what a cut was made on, which
    // samples of this project are then cut to; else they are the model's,
    // reached after methods that work on every column the samples have, so
    // such samples are only checked to hold them and go in whole.
    static Variables neededBy(const QList<NodeBase*>& methods, int from, const NodeBase* model,
                              bool* cut = nullptr);
    // The same with the variables at the end of the methods given.
    static Variables neededBy(const QList<NodeBase*>& methods, int from, int to, const Variables& atEnd,
                              bool* cut = nullptr);
    // Whether samples meeting needed() are cut to it before the methods.
    bool cutBeforeMethods() const { return m_cut; }
    // The variables a model's data hold after every method: those it was
    // fitted to, as it keeps them (GUIDs and axis); for files of earlier
    // versions its copy of the data (the model's own list of variables
    // where it keeps no copy).
    static Variables modelVariables(const NodeBase* model);
    // The reason samples that went through the chain cannot be applied to
    // the model: their variables, matched as VariableMatch says, in match.
    static VariableMatch matchModel(const NodeBase* model, const Variables& treated,
                                    const VariableMatch::Rules& rules = VariableMatch::Rules());
    // The variables of listed samples: a matrix's, a set's columns.
    static Variables variablesOf(const NodeBase* samples);
    // The GUIDs of every variable a model's making knows: its data's, and
    // those every cut and selection of its chain was made on.
    static QStringList family(const NodeBase* model);

    // The reason no method of the chain from applied() on can be repeated
    // when one cannot, for the run's refusal.
    static QString cannotRepeatReason(const QString& method);

private:
    NewSampleMethods() = default;
    // Fills what follows from the chain, the samples and atEnd (the
    // variables after the chain's last method).
    void settle(const NodeBase* samples, const Variables& atEnd, bool checkVariables);
    QString positionRemark(const VariableMatch& match) const;
    // The cuts methods begins with (from from on): the first whose kept
    // variables the samples hold just (next: the position after it, -1
    // for none), or the refusal to give (named against what the last one
    // keeps; empty where the samples are as many as what it was made on).
    struct Held
    {
        int next = -1;
        Variables kept;
        VariableMatch match;
        QString refusal;
    };
    Held heldCuts(const QList<NodeBase*>& methods, int from) const;
    // Whether the wavelengths of what the chain's last cut was made on rise.
    bool chainRises() const;

    std::unique_ptr<NodeBatchTreatment> m_chain;
    int m_dataCount = 0;
    int m_applied = 0;
    int m_recorded = 0;
    // The samples' own record, when it holds methods the chain does not
    // start with.
    QStringList m_foreign;
    // The same where they differ from the chain in cuts to columns alone:
    // their variables tell where those are checked.
    QStringList m_cutsOnly;
    Variables m_needed;
    Variables m_samples;
    Variables m_atEnd;
    VariableMatch::Rules m_rules;
    bool m_cut = false;
    bool m_haveSamples = false;
    bool m_olderModel = false;
    // A transferred model: the samples are the slave instrument's.
    bool m_transfer = false;
    VariableMatch m_match;
};

} // namespace Interfaces
} // namespace KVB
