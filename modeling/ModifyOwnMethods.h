#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeModelX;
}
} // namespace KVB

// The training data of a model modification are often a model's copy of
// its data: the marked/unmarked choices are sets of it, and the copy or a
// set of it can be picked by hand. That copy went through the model's own
// methods before the fit (the methods of its batch before the model
// commands) and cannot be taken back to before them. So those methods are
// not run on it again: the working batch must start with them, the run does
// the rest of the batch, and each new model gets them back in front of its
// batch (as they were, with what they fitted) while its copy of the data
// records only what made the data before them. The new model's chain is
// then the old model's with the changes made in the dialog, never the old
// chain with its own methods twice.
//
// A set of the copy that keeps some of its columns was cut after those
// methods treated the copy whole: the new model's data then record them,
// with what they fitted, followed by the cut, and its batch holds the rest.
//
// Training data that are no model's copy of its data run the whole working
// batch, as any data do.
class ModifyOwnMethods
{
    Q_DECLARE_TR_FUNCTIONS(ModelModifyDialog)
public:
    ModifyOwnMethods();
    ~ModifyOwnMethods();

    // source: the node the training data come from (a matrix, or a set of
    // one), working: the arranged working batch. False, with the reason,
    // when the source is a model's copy of its data and working does not
    // start with that model's own methods.
    bool prepare(const KVB::Interfaces::NodeBase* source, const KVB::Interfaces::NodeBatchTreatment& working,
                 QString* reason);
    // How many methods of the start of the working batch the data went
    // through already.
    int skipped() const { return m_skipped; }
    // What the run does: copies of the working batch from skipped() on.
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment>
    runBatch(const KVB::Interfaces::NodeBatchTreatment& working) const;
    // Gives every model of result (a model, or a folder of models) the
    // skipped methods of working in front of its batch and its copy of the
    // data the record of what made the source's data before them. False
    // when a copy cannot be made.
    bool finish(KVB::Interfaces::NodeBase* result, const KVB::Interfaces::NodeBatchTreatment& working) const;

    // The model whose copy of its data node is (or whose copy node is a
    // set of), or null.
    static const KVB::Interfaces::NodeModelX* modelOfData(const KVB::Interfaces::NodeBase* node);

private:
    bool m_fromModel = false;
    int m_skipped = 0;
    // The source is a set cut from the copy after the own methods: they
    // stay in its record, before the cut.
    bool m_ownInRecord = false;
    std::unique_ptr<KVB::Interfaces::NodeBatchTreatment> m_dataRecord;
};
