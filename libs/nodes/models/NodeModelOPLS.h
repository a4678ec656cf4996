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
// Results (tags): overview "Prediction Diagnostics"; the "Orthogonal"
// folder (type 0x100, tag "Orthogonal") with what each orthogonal component
// adds: "R2X", "R2Y", "X Loadings", "Y Loadings", "X Scores", "X Scores
// Validation", "Y Scores" (zero: y holds no orthogonal variation),
// "Orthogonal Weights"; results folder "Beta Coefficients", "CovTX" and
// "CorrTX" (the S-plot), "Hotelling T2" (and "Validation", of the held-out
// scores), "Hotelling T2 Limits", "Loading Weights", "Q2Y", "R2X", "R2Y",
// "SR", "Sample Leverage", "Variable Leverage", "VIP", "Wstar", "X Means",
// "X Weights", "Y Means", "Y Weights" (O-PLS only), "X Loadings", "Y
// Loadings", "X Scores", "Y Scores"; validation folder the explained and
// residual variances of X and y (total, per variable, per sample; those of
// the cross-validated X residuals only with gCalculate_x_residual), "RMS
// Error of Calibration" and "of Validation" (O-PLS only), "Test Sample
// Scores" and "Test Sample Leverage", the X sample residuals, Q residuals
// and DModX, and y residuals, studentized residuals, DModY, predictions and
// prediction errors of calibration and cross-validation. Matrices per model
// hold one column (or row) per model j; the total and explained-per-variable
// tables have a row "PC 0" first (no component). The plots folder holds the
// result plot nodes (ModelResultPlots::buildOpls).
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
    // "PC1", "PC1 + 1", ..., "PC1 + (A - 1)": the names of the models.
    static QStringList modelTitles(int A);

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
