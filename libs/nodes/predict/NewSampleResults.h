#pragma once

#include <memory>

#include <QCoreApplication>
#include <QStringList>

#include <armadillo>

#include "nodes/core/NodeTypes.h"
#include "nodes/predict/NewSampleBuilder.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;
class NodeModelX;
class NodeModelTransfer;
class NodeNewSampleResult;
struct ModelKind;

// Builds the validation or prediction node of a stored model applied to new
// samples: the model's kind computes its outputs for the samples and fills
// the node's folders, result matrices and plot nodes (NodeNewSampleResult
// tells the layout; the kind's way of being applied is its
// ModelKind::newSamples). The samples arrive with the model's variables.
//
// Result matrices of the new samples (result folder), as far as the model
// kind gives them: "Y Predicted" (response j with c + 1 components at
// column j + m·c; discriminant models: the coded y; MLR: one column per
// response), "X Scores", "Hotelling T2" and "Sample Leverage" (with the
// calibration score variances), "X Sample Q Residuals", "X Sample
// Residuals", "Explained X Sample Variance", "X DModX", "X Total
// Residuals", "Explained X Total Variance" (one row per component count
// from 0), "Class Predicted" (the class of each sample per component
// count, or per K), "Cluster", "Distances" and "Cluster Sizes" (K-means);
// with reference values also "Reference Y", "Y Predicted Errors"
// (prediction minus reference), "Y Residuals" (reference minus
// prediction), the Y explained and residual variances, "Errors"
// (misclassified samples and correct rate per component count or K),
// KNN's "Sensitivity" and "Specificity", and SVC's "Accuracy"; the
// "Prediction Diagnostics" of each response (RMSEP, R², bias = mean(ŷ -
// y), SEP, slope and offset per component count) in the "Overview" folder.
class NewSampleResults
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::NewSampleResults)

public:
    static constexpr int FolderRawData = NodeType::FolderRawData;
    static constexpr int FolderIntermediate = NodeType::FolderIntermediate;

    using Input = NewSampleInput;
    using Request = NewSampleRequest;

    // The kind of a model when the program applies models of that kind to
    // new samples, else null.
    static const ModelKind* appliedKind(const NodeModelX* model);
    // Whether models of its kind are validated (applied to samples with
    // reference values); K-means models, say, are not.
    static bool takesValidation(const NodeModelX* model);
    // Why a model is not applied to new samples (its kind's own reason, or
    // that models of its kind are not); empty when it is.
    static QString refusal(const NodeModelX* model);

    // 0 and the node, or a code with message.
    static int build(const Input& in, std::unique_ptr<NodeNewSampleResult>& out, QString& message);

    // The model's predictions of the samples X (the model's variables) at
    // its chosen size, one column per response, as a prediction of them
    // computes them; a refusal for a kind that predicts no y.
    static int predictResponses(const NodeModelX& model, const arma::mat& X, arma::mat& y, QString& message);
};

} // namespace Interfaces
} // namespace KVB
