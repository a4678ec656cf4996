#pragma once

#include "NodeBase.h"

namespace KVB {
namespace Interfaces {

// A batch: an ordered list of method commands, its children, applied to data
// as one run. Batches live in the project's batch folder, under a matrix (the
// methods that made it), under a model, or inside workflow step nodes.
//
// The batch keeps no fields of its own: what it is follows from its children.
class NodeBatchTreatment : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeBatchTreatment(const QString& name = QStringLiteral("Batch"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::BatchTreatment; }
    QString GetIconPath() const override;

    // 0: the batch ends in no model command (pretreatments and variable
    // selection only); 1: it ends in one model command; 2: it ends in several.
    int getBatchTreatmentType() const;
    // The number of model commands at the end of the batch, after its last
    // command of another kind. Running order puts models last, so these are
    // the batch's models.
    int getGetModelNum() const;

    // Model commands carry the type codes 0x2xx00.
    static bool isModelCommandType(int type);
};

} // namespace Interfaces
} // namespace KVB
