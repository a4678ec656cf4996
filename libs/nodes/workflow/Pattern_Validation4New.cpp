/*
 * Sets up the step that validates with new samples; the base's takeInput finds and records the
 * input, accepting a matrix or a matrix data reference but not a row set.
 */
#include "nodes/workflow/Pattern_Validation4New.h"

namespace KVB {
namespace Interfaces {

Pattern_Validation4New::Pattern_Validation4New(const QString& name, NodeBase* parent)
    : Pattern_ModelApplyBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_Validation4New::GetIconPath() const
{
    return QStringLiteral(":/res/step8.png");
}

NodeBase* Pattern_Validation4New::get_NewSampleMatrix_FromProjectTree(const QString& guid)
{
    return takeInput(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
}

} // namespace Interfaces
} // namespace KVB
