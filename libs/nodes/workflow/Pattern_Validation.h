#pragma once

#include "nodes/workflow/Pattern_ModelApplyBase.h"

namespace KVB {
namespace Interfaces {

// Step 7: validation of the project's model with the validation set of step 3.
class Pattern_Validation : public Pattern_ModelApplyBase
{
    Q_OBJECT
public:
    explicit Pattern_Validation(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepValidation; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 7; }

    // Input: recorded when guid names a row set of this project, else null.
    NodeBase* get_ValidationMatrixRowSet_FromProjectTree(const QString& guid);
};

} // namespace Interfaces
} // namespace KVB
