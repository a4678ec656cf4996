#pragma once

#include "algorithms/models/Opls.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelKept.h"

namespace KVB {
namespace Interfaces {

// An O-PLS model of one y: one predictive and A - 1 orthogonal components;
// "model j" (column j, or row j) is the predictive component with j
// orthogonal ones. Kept for prediction: the preprocessing of X and y, the
// predictive weight and y loadings, the orthogonal weights and loadings.
//
// Results (tags): overview "Prediction Diagnostics", "R2X", "R2Y", "Q2Y";
// results folder "Beta Coefficients", "X Scores" (predictive), "X
// Loadings", "Y Loadings", "Loading Weights", "Hotelling T2", "Hotelling T2
// Limits", "Sample Leverage", "X Sample Q Residuals", "X Sample Residuals",
// "Explained X Sample Variance", "X Variable Residuals", "S-Plot
// Covariance", "S-Plot Correlation", and the "Orthogonal" folder (tag
// "Orthogonal") with "Orthogonal Scores", "Orthogonal Loadings" and
// "Orthogonal Weights"; validation folder "Y Predicted Calibration", "Y
// Predicted Validation", "Y Residuals", "Y Validation Residuals".
class NodeModelOPLS : public NodeModelKept
{
    Q_OBJECT
public:
    explicit NodeModelOPLS(const QString& name = QStringLiteral("O-PLS Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelOPLS; }

    void setOplsModel(const OPLS::OplsResult& result, const NodeMatrix& train, const QString& yTitle,
                      const NodeBatchTreatment* batch);
    int getComponents() const;
    int getSuggestedPC() const;
    int predictOpls(const arma::mat& Xnew, OPLS::OplsPrediction& out, QString& message) const;

protected:
    QString stateError() const override;
    bool oplsModel(OPLS::OplsResult& r) const;
};

// O-PLS-DA: the O-PLS model of the class column, the class values, and the
// class tables per model j (addClassSummary).
class NodeModelOPLSDA : public NodeModelOPLS
{
    Q_OBJECT
public:
    explicit NodeModelOPLSDA(const QString& name = QStringLiteral("O-PLS-DA Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelOPLSDA; }

    void setOplsDaModel(const OPLS::OplsDaResult& result, const NodeMatrix& train, const QString& classTitle,
                        const NodeBatchTreatment* batch);
    arma::vec getClasses() const;
    // Classes of new samples, one column per model j.
    int predictClasses(const arma::mat& Xnew, arma::mat& classes, QString& message) const;

protected:
    QString stateError() const override;
};

} // namespace Interfaces
} // namespace KVB
