#pragma once

#include "nodes/workflow/Pattern_ModelApplyBase.h"

namespace KVB {
namespace Interfaces {

// Step 8 of a validation project: validation of the model with new samples
// whose reference values are known.
class Pattern_Validation4New : public Pattern_ModelApplyBase
{
    Q_OBJECT
public:
    explicit Pattern_Validation4New(const QString& name = QStringLiteral("Validation"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepValidation4New; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 8; }

    // Input: recorded when guid names a data matrix of this project, else null.
    NodeBase* get_NewSampleMatrix_FromProjectTree(const QString& guid);
};

} // namespace Interfaces
} // namespace KVB
