#pragma once

#include <memory>

#include <QStringList>

#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelKinds.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;
class NodeModelX;
class NodeModelTransfer;
class NodeNewSampleResult;

// Builds the validation or prediction node of a stored model applied to new
// samples: computes the model's outputs for the samples and fills the
// node's folders, result matrices and plot nodes (NodeNewSampleResult tells
// the layout). The samples arrive with the model's variables.
//
// Result matrices of the new samples (result folder), as far as the model
// kind gives them: "Y Predicted" (response j with c + 1 components at
// column j + m·c; discriminant models: the coded y), "X Scores",
// "Hotelling T2" and "Sample Leverage" (with the calibration score
// variances), "X Sample Q Residuals", "X Sample Residuals", "Explained X
// Sample Variance", "X DModX", "X Total Residuals", "Explained X Total
// Variance" (one row per component count from 0), "Class Predicted" (the
// class of each sample per component count); with reference values also
// "Reference Y", "Y Predicted Errors" (prediction minus reference), "Y
// Residuals" (reference minus prediction), the Y explained and residual
// variances, "Errors" (misclassified samples and correct rate per component
// count) and SVC's "Accuracy"; the "Prediction Diagnostics" of each response
// (RMSEP, R², bias = mean(ŷ - y), SEP, slope and offset per component
// count) in the "Overview" folder.
class NewSampleResults
{
public:
    static constexpr int FolderRawData = NodeType::FolderRawData;
    static constexpr int FolderIntermediate = NodeType::FolderIntermediate;

    // The computation of a model kind (ModelKind::newSamples).
    using Kind = NewSampleKind;
    static Kind kindOf(const NodeModelX* model);

    struct Input
    {
        const NodeModelX* model = nullptr;
        const NodeModelTransfer* transfer = nullptr;   // corrects the predictions when set
        Kind kind = Kind::Unsupported;
        const NodeMatrix* samples = nullptr;    // after the batch, the model's columns
        const NodeMatrix* original = nullptr;   // as handed to the run: names, reference y
        QStringList yNames;
    };
    // 0 and the node, or a code with message.
    static int build(const Input& in, std::unique_ptr<NodeNewSampleResult>& out, QString& message);
};

} // namespace Interfaces
} // namespace KVB
