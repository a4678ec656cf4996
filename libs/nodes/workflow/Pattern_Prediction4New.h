#pragma once

#include "nodes/workflow/Pattern_ModelApplyBase.h"

namespace KVB {
namespace Interfaces {

// Step 8 of a prediction project: prediction of new samples with the model.
class Pattern_Prediction4New : public Pattern_ModelApplyBase
{
    Q_OBJECT
public:
    explicit Pattern_Prediction4New(const QString& name = QStringLiteral("Prediction"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepPrediction4New; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 8; }

    // Input: recorded when guid names a data matrix of this project, else null.
    NodeBase* get_NewSampleMatrix_FromProjectTree(const QString& guid);
};

} // namespace Interfaces
} // namespace KVB
