/*
 * Handles training on a model's own data, which that model's methods have already treated. prepare
 * checks that those methods lead the working batch and notes how many to skip, runBatch copies the
 * remaining ones for the run, and finish completes the records of the resulting models. prepare
 * must come first, and all three need the same working batch, because m_skipped is an index into
 * its children.
 */
#include "modeling/ModifyOwnMethods.h"

#include <QStringList>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandColumns.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"

using namespace KVB::Interfaces;

namespace {

// The methods of a model's batch that ran before its fit: all but the
// model commands, in order.
QList<const NodeBase*> ownMethods(const NodeModelX& model)
{
    QList<const NodeBase*> out;
    if (const NodeBatchTreatment* batch = model.getBatch())
        for (const NodeBase* c : batch->GetChildren())
            if (!NodeBatchTreatment::isModelCommandType(c->GetNodeType()))
                out << c;
    return out;
}

} // namespace

ModifyOwnMethods::ModifyOwnMethods() = default;
ModifyOwnMethods::~ModifyOwnMethods() = default;

// Climbs from a subset to its parent matrix, then through the data folder to the model. The final
// comparison admits only the model's training matrix, so another matrix in that folder gives null,
// as does a null node.
const NodeModelX* ModifyOwnMethods::modelOfData(const NodeBase* node)
{
    if (const auto* set = qobject_cast<const NodeMatrixSubSet*>(node))
        node = set->getParentMatrix();
    const NodeBase* folder = node ? node->GetParent() : nullptr;
    if (!folder || folder->GetNodeType() != NodeType::FolderData)
        return nullptr;
    const auto* model = qobject_cast<const NodeModelX*>(folder->GetParent());
    return model && model->getTrainMatrix() == node ? model : nullptr;
}

bool ModifyOwnMethods::prepare(const NodeBase* source, const NodeBatchTreatment& working, QString* reason)
{
    // Cleared first so that nothing from an earlier call survives; with these values runBatch
    // copies every method and finish does nothing.
    m_fromModel = false;
    m_skipped = 0;
    m_ownInRecord = false;
    m_dataRecord.reset();
    const NodeModelX* model = modelOfData(source);
    if (!model)
        return true;
    const QList<const NodeBase*> own = ownMethods(*model);
    const QList<NodeBase*>& wanted = working.GetChildren();
    // The model's methods must be a prefix of the working ones. With A, B in the model, a working
    // batch A, B, C passes and two are skipped; A, C fails at the second. A model without own
    // methods passes with none skipped.
    bool leads = own.size() <= wanted.size();
    for (int i = 0; leads && i < own.size(); ++i)
        leads = MakingMethods::same(own.at(i), wanted.at(i));
    if (!leads) {
        QStringList names;
        for (const NodeBase* m : own)
            names << QStringLiteral("\"%1\"").arg(NodeText::shown(m->GetName()));
        if (reason)
            *reason = tr("The training data are the data of the model \"%1\", which went through %2 before its fit "
                         "and cannot be taken back to before them. Keep these methods, as they are, first among "
                         "the methods, or train on the data the model was made from.")
                          .arg(NodeText::shown(model->GetName()), names.join(QStringLiteral(", ")));
        return false;
    }
    // A set that keeps some of the copy's columns was cut after the model's
    // own methods had treated the copy whole: its record is the copy's,
    // those methods, then the cut, and they stay there, before the cut. The
    // copy itself, or rows of it, hand the methods back to the new model's
    // batch as they were.
    const std::unique_ptr<NodeBatchTreatment> ofSource = MakingMethods::of(source, true);
    // A column cut as the last entry of the source's record is what marks a set with fewer
    // columns.
    m_ownInRecord = ofSource && !ofSource->GetChildren().isEmpty()
                    && qobject_cast<const NodeCommandColumns*>(ofSource->GetChildren().last());
    m_dataRecord = m_ownInRecord ? MakingMethods::of(source, true) : MakingMethods::of(model->getTrainMatrix(), false);
    if (!m_dataRecord) {
        if (reason)
            *reason = tr("The methods that made the model's data cannot be copied.");
        return false;
    }
    // Set only once every check has passed, so a refused call leaves nothing to skip.
    m_fromModel = true;
    m_skipped = own.size();
    return true;
}

std::unique_ptr<NodeBatchTreatment> ModifyOwnMethods::runBatch(const NodeBatchTreatment& working) const
{
    auto out = std::make_unique<NodeBatchTreatment>(working.GetName());
    const QList<NodeBase*>& all = working.GetChildren();
    for (int i = m_skipped; i < all.size(); ++i) {
        std::unique_ptr<NodeBase> copy(all.at(i)->Clone());
        // The copy is released only after the batch has accepted it; on failure the unique_ptr
        // still deletes it, and null is returned instead of a partial batch.
        if (!copy || !out->PushBackChildNode(copy.get()))
            return nullptr;
        copy.release();
    }
    return out;
}

bool ModifyOwnMethods::finish(NodeBase* result, const NodeBatchTreatment& working) const
{
    if (!m_fromModel || !result)
        return true;
    // The result may be one model or a result group; in a group, children that are not models are
    // passed over.
    QList<NodeModelX*> models;
    if (auto* model = qobject_cast<NodeModelX*>(result))
        models << model;
    else if (result->GetNodeType() == NodeType::FolderResultGroup)
        for (NodeBase* c : result->GetChildren())
            if (auto* model = qobject_cast<NodeModelX*>(c))
                models << model;
    for (NodeModelX* model : models) {
        NodeBatchTreatment* batch = model->getBatch();
        NodeMatrix* data = model->getTrainMatrix();
        if (!batch || !data)
            continue;
        // Each copy goes in at the front, so counting down keeps the order: with two skipped, B
        // then A are put before C, giving A, B, C. When the data record already holds these
        // methods, the start at -1 skips the loop, so they are not listed twice.
        for (int i = m_ownInRecord ? -1 : m_skipped - 1; i >= 0; --i) {
            std::unique_ptr<NodeBase> copy(working.GetChildren().at(i)->Clone());
            if (!copy || !batch->InsertChildAt(0, copy.get()))
                return false;
            copy.release();
        }
        // Every resulting model's training matrix gets the same record, the one prepare built.
        if (!MakingMethods::recordBatch(m_dataRecord.get(), *data))
            return false;
    }
    return true;
}
