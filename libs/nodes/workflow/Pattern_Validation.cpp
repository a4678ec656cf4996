/*
 * Sets up the validation step as a tree node with its own batches, and leaves finding and
 * recording the input to the base's takeInput, restricted to row sets.
 */
#include "nodes/workflow/Pattern_Validation.h"

namespace KVB {
namespace Interfaces {

Pattern_Validation::Pattern_Validation(const QString& name, NodeBase* parent)
    : Pattern_ModelApplyBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_Validation::GetIconPath() const
{
    return QStringLiteral(":/res/step7.png");
}

NodeBase* Pattern_Validation::get_ValidationMatrixRowSet_FromProjectTree(const QString& guid)
{
    return takeInput(guid, {NodeType::RowSet});
}

} // namespace Interfaces
} // namespace KVB
