#pragma once

#include <QStringList>

#include "algorithms/classify/ClassStatistics.h"
#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

class NodeBase;

// The tagged class tables of a discriminant model under folder: "Class
// Predicted", "Errors", "Sensitivity", "Specificity" and "AUC" (when the
// model has scores), each tag followed by suffix (" Validation" for the
// cross-validated ones). steps names the rows of the per-model tables
// (component counts, K, ...); an empty summary adds nothing.
void addClassSummary(NodeBase* folder, const QString& suffix, const ClassStats::ClassificationSummary& s,
                     const ResultRows& samples, const QStringList& steps, const arma::vec& classes);

// The class tables of a PLS-DA, PLS2-DA or O-PLS-DA model: "Errors",
// "Sensitivity", "Specificity" and "AUC" of the calibration and (suffix
// " Validation") of the cross-validation in the results folder, the classes
// given to the samples as "Class Predicted Calibration" and "Class Predicted
// Validation" in the validation folder.
void addDiscriminantSummary(NodeBase* results, NodeBase* validation, const ClassStats::ClassificationSummary& cal,
                            const ClassStats::ClassificationSummary& cv, const ResultRows& samples,
                            const QStringList& steps, const arma::vec& classes);

QStringList classTitles(const arma::vec& classes);
QStringList numberedTitles(const QString& pattern, int count, int first = 1);

} // namespace Interfaces
} // namespace KVB
