/*
 * Builds, writes and compares the records of how matrices were made. of gathers the methods behind
 * a node into a fresh batch of copies; record hands that batch to recordBatch, which adds further
 * methods and hangs the result under the new matrix. The comparisons call of on both sides and
 * match the copies pairwise with same. Methods taken from a batch or a caller's list go through
 * appendMethod, so keeps decides in one place what is recorded, and a failed copy comes out as
 * false or as a null batch.
 */
#include "nodes/commands/MakingMethods.h"

#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {
namespace MakingMethods {

namespace {

// The model whose copy of its data node is, or null.
const NodeModelX* modelOfDataCopy(const NodeBase* node)
{
    // The copy is recognised by place and identity: it lies in a data folder directly under a
    // model and is the very node getTrainMatrix returns. Another matrix in that folder gives null,
    // so the model's own batch is not credited to it.
    const NodeBase* folder = node ? node->GetParent() : nullptr;
    if (!folder || folder->GetNodeType() != NodeType::FolderData)
        return nullptr;
    const auto* model = qobject_cast<const NodeModelX*>(folder->GetParent());
    return model && model->getTrainMatrix() == node ? model : nullptr;
}

// Appends a copy of method to batch unless it is no method a record keeps.
bool appendMethod(NodeBatchTreatment& batch, const NodeBase* method)
{
    if (!keeps(method))
        return true;
    std::unique_ptr<NodeBase> copy(method->Clone());
    // The copy stays owned here until the batch has taken it, so a refused one is freed on return.
    // Only then is it released, since two owners would delete it twice.
    if (!copy || !batch.PushBackChildNode(copy.get()))
        return false;
    copy.release();
    return true;
}

} // namespace

bool keeps(const NodeBase* method)
{
    // The cast gives null for a null node as well as for one that is no command, so the type tests
    // that dereference method are not reached for either.
    const auto* command = qobject_cast<const NodeCommand*>(method);
    return command && !NodeBatchTreatment::isModelCommandType(method->GetNodeType())
           && !NodeBatchTreatment::isModelTransferCommandType(method->GetNodeType())
           && command->newSampleUse() != NodeCommand::NewSampleUse::PassOver;
}

bool appendMethods(NodeBatchTreatment& batch, const NodeBase* from)
{
    if (!from)
        return true;
    for (const NodeBase* method : from->GetChildren())
        if (!appendMethod(batch, method))
            return false;
    return true;
}

QString recordName()
{
    // Stored in English, shown translated (NodeText).
    return QStringLiteral("Pretreatment Batch");
}

QString stepName(const QString& what, const QString& which)
{
    return QStringLiteral("%1 (%2)").arg(what, which);
}

std::unique_ptr<NodeBatchTreatment> of(const NodeBase* node, bool ownBatch)
{
    // A set of a set recurses through each parent in turn, so the cuts follow one another from the
    // widest matrix inwards.
    if (auto* set = qobject_cast<const NodeMatrixSubSet*>(node)) {
        // The parent's record, then the columns the set keeps where it
        // keeps other columns than the parent's, in the parent's order.
        std::unique_ptr<NodeBatchTreatment> batch = of(set->getParentMatrix(), ownBatch);
        const NodeMatrix* parent = set->getParentMatrix();
        if (!batch || !parent)
            return batch;
        QVector<int> kept;
        // Equal counts are not enough, as the order matters too. With a parent of three columns, a
        // set keeping 0, 2 fails on the count, and one keeping 0, 2, 1 fails at c = 1, where the
        // parent column is 2; both get a cut. Only 0, 1, 2 needs none.
        bool all = set->getMatColNum() == parent->getMatCol();
        for (int c = 0; c < set->getMatColNum(); ++c) {
            kept << set->parentCol(c);
            all = all && kept.last() == c;
        }
        if (all)
            return batch;
        NodeCommandColumns* step = NodeCommandColumns::cut(*parent, kept, set->GetName());
        if (!step || !batch->PushBackChildNode(step)) {
            delete step;
            return nullptr;
        }
        return batch;
    }
    const NodeBase* stored =
        node ? const_cast<NodeBase*>(node)->GetSubNode(NodeType::BatchTreatment, false) : nullptr;
    auto batch = std::make_unique<NodeBatchTreatment>(stored ? stored->GetName() : recordName());
    if (!node)
        return batch;
    if (node->GetNodeType() == NodeType::MatrixDataRef && !stored) {
        // A model's result taken as data: what made it is the model, which
        // no method repeats on samples.
        auto* step = new NodeCommandPretreat(stepName(QStringLiteral("Result Matrix"), node->GetName()));
        batch->PushBackChildNode(step);
        return batch;
    }
    if (!appendMethods(*batch, stored))
        return nullptr;
    // The model's batch goes after the stored record because its methods ran on data already made
    // that way. Model commands in that batch are dropped by keeps.
    if (ownBatch)
        if (const NodeModelX* model = modelOfDataCopy(node))
            if (!appendMethods(*batch, model->getBatch()))
                return nullptr;
    return batch;
}

bool recordBatch(const NodeBatchTreatment* before, NodeMatrix& made, const QList<const NodeBase*>& methods)
{
    auto batch = std::make_unique<NodeBatchTreatment>(before ? before->GetName() : recordName());
    if (!appendMethods(*batch, before))
        return false;
    for (const NodeBase* m : methods)
        if (!appendMethod(*batch, m))
            return false;
    // The old record goes only after all copies have been made, so a failed copy leaves made as it
    // was.
    while (NodeBase* old = made.GetSubNode(NodeType::BatchTreatment, false))
        made.RemoveChildNode(old);
    if (batch->GetChildren().isEmpty())
        return true;
    return made.PushBackChildNode(batch.release());
}

bool record(const NodeBase* from, NodeMatrix& made, const QList<const NodeBase*>& methods)
{
    // before holds copies detached from the tree, so replacing made's record cannot disturb it,
    // even where from is made itself.
    std::unique_ptr<NodeBatchTreatment> before = of(from);
    if (!before)
        return false;
    return recordBatch(before.get(), made, methods);
}

const NodeBase* listedSource(const NodeBase* first, const NodeBase* second)
{
    const auto* a = qobject_cast<const NodeMatrixSubSet*>(first);
    const auto* b = qobject_cast<const NodeMatrixSubSet*>(second);
    // The order in which the two sets are listed does not matter for a row set and a column set: a
    // row set in first place yields to second. Sets of different parents, or a missing second,
    // fall back to first.
    if (a && b && a->getParentMatrix() == b->getParentMatrix()) {
        if (a->kind() == NodeMatrixSubSet::Kind::RowSet)
            return second;
        return first;
    }
    return first;
}

bool same(const NodeBase* a, const NodeBase* b)
{
    const auto* x = qobject_cast<const NodeCommand*>(a);
    const auto* y = qobject_cast<const NodeCommand*>(b);
    return x && y && x->sameMethodAs(*y);
}

int alreadyApplied(const NodeBatchTreatment& samples, const NodeBatchTreatment& chain)
{
    const QList<NodeBase*>& s = samples.GetChildren();
    const QList<NodeBase*>& c = chain.GetChildren();
    // Longest overlap first, so the first match is the answer. Samples made by A, B, C against a
    // chain B, C, D: k = 3 fails on A and B, k = 2 matches B, C and is returned, which leaves D to
    // be done. An empty batch on either side gives 0.
    for (int k = std::min(s.size(), c.size()); k > 0; --k) {
        bool all = true;
        for (int i = 0; i < k && all; ++i)
            all = same(s.at(s.size() - k + i), c.at(i));
        if (all)
            return k;
    }
    return 0;
}

namespace {

bool sameRecords(const NodeBase* a, const NodeBase* b, bool withCuts)
{
    // A null node yields an empty batch and so compares like data without a record; a batch that
    // could not be built makes the answer false.
    const std::unique_ptr<NodeBatchTreatment> x = of(a);
    const std::unique_ptr<NodeBatchTreatment> y = of(b);
    if (!x || !y)
        return false;
    auto methods = [withCuts](const NodeBatchTreatment& batch) {
        QList<const NodeBase*> out;
        for (const NodeBase* m : batch.GetChildren())
            if (withCuts || !qobject_cast<const NodeCommandColumns*>(m))
                out << m;
        return out;
    };
    const QList<const NodeBase*> p = methods(*x), q = methods(*y);
    if (p.size() != q.size())
        return false;
    // Position counts: the same methods in another order are not the same record. The size test
    // above keeps q.at(i) in range.
    for (int i = 0; i < p.size(); ++i)
        if (!same(p.at(i), q.at(i)))
            return false;
    return true;
}

} // namespace

bool sameForm(const NodeBase* a, const NodeBase* b)
{
    return sameRecords(a, b, true);
}

bool sameMethods(const NodeBase* a, const NodeBase* b)
{
    return sameRecords(a, b, false);
}

} // namespace MakingMethods
} // namespace Interfaces
} // namespace KVB
