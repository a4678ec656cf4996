#pragma once

#include <memory>

#include <QCoreApplication>
#include <QStringList>

#include "nodes/commands/NodeBatchTreatment.h"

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
// through all of it.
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
    // One line for a dialog: the methods already in the samples (not
    // applied again) and those that cannot be repeated; empty when there
    // is nothing to tell.
    QString remark() const;

    // The reason no method of the chain from applied() on can be repeated
    // when one cannot, for the run's refusal.
    static QString cannotRepeatReason(const QString& method);

private:
    std::unique_ptr<NodeBatchTreatment> m_chain;
    int m_dataCount = 0;
    int m_applied = 0;
};

} // namespace Interfaces
} // namespace KVB
