#pragma once

#include <QStringList>

#include <armadillo>

#include "algorithms/models/LatentModelParameters.h"

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeModel;
class NodeModelX;
class NodeModelOPLS;
class NodeModelPredictedReferenceBase;
class NodeModelBetaCoefficientsBase;

// Builds the plots folder (0x109) of a fitted model: one result plot node
// per result a window shows, each referring to the model's result matrices
// by tag. Runs after the result and validation folders exist.
//
// PLS and PLS2 models get the PLS plot nodes, PLS-DA and PLS2-DA models (the
// classifiers of that family) the PLS-DA ones, PCR models the PCR ones, PCA
// (and PCA-MD) models the PCA ones; regression models of coefficients alone
// (MLR) their coefficient and predicted-versus-reference plots.
class ModelResultPlots
{
public:
    // yNames titles the model's responses, one per Y column of the model
    // (PLS2-DA: one per dummy column).
    static void build(NodeModel* model, LatentModelKind kind, const QStringList& yNames);
    // The plots of a regression model of coefficients and predicted values
    // (MLR's): a coefficient plot and a predicted-versus-reference plot of
    // the node classes given, each named and tagged as its kind.
    template <class Coefficients, class Predicted>
    static void buildRegression(NodeModel* model, const QStringList& yNames)
    {
        buildRegression(model, yNames, new Coefficients(QStringLiteral("Beta Coefficients")),
                        new Predicted(QStringLiteral("Predicted vs. Reference")));
    }
    // The same with the two plot nodes made (taken, named by their tags).
    static void buildRegression(NodeModel* model, const QStringList& yNames,
                                NodeModelBetaCoefficientsBase* coefficients,
                                NodeModelPredictedReferenceBase* predicted);
    // The plots of an O-PLS (or, discriminant, O-PLS-DA) model, after its
    // result, validation and "Orthogonal" folders: the plots of the models
    // with orthogonal components (none for a one-component model).
    static void buildOpls(NodeModelOPLS* model, bool discriminant);
    // The plots folder of a model of one y column with only its predicted
    // values: node (taken) shows "Y Predicted Calibration" and "Y Predicted
    // Validation" of the validation folder against reference.
    static void buildPredicted(NodeModelX* model, NodeModelPredictedReferenceBase* node, const QStringList& yNames,
                               const arma::vec& reference);
};

} // namespace Interfaces
} // namespace KVB
