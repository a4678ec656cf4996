/*
 * Builds the prediction step: the constructor sets up the owned batches before joining a parent,
 * and the input method passes takeInput the two node types it accepts, Matrix and MatrixDataRef.
 */
#include "nodes/workflow/Pattern_Prediction4New.h"

namespace KVB {
namespace Interfaces {

Pattern_Prediction4New::Pattern_Prediction4New(const QString& name, NodeBase* parent)
    : Pattern_ModelApplyBase(name)
{
    ensureOwnedBatches();
    if (parent)
        parent->PushBackChildNode(this);
}

QString Pattern_Prediction4New::GetIconPath() const
{
    return QStringLiteral(":/res/step8.png");
}

NodeBase* Pattern_Prediction4New::get_NewSampleMatrix_FromProjectTree(const QString& guid)
{
    return takeInput(guid, {NodeType::Matrix, NodeType::MatrixDataRef});
}

} // namespace Interfaces
} // namespace KVB
