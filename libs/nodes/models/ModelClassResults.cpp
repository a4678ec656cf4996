/*
 * Turns classification summaries into titled matrices under result folders. Both summary functions
 * label class columns through classTitles and take an empty predicted matrix to mean that there is
 * nothing to add. One puts all the tables of a summary in a single folder; the other splits
 * figures and predicted classes between two.
 */
#include "nodes/models/ModelClassResults.h"

#include "nodes/models/ModelResultNodes.h"

namespace KVB {
namespace Interfaces {

// One title per element, in the order of classes, so columns must follow that order too; classes 1
// and 2.5 give "Class 1" and "Class 2.5".
QStringList classTitles(const arma::vec& classes)
{
    QStringList t;
    for (double c : classes)
        t << QStringLiteral("Class %1").arg(c);
    return t;
}

// The pattern needs a %1 for the number: "PC%1" with count 3 and first 2 gives PC2, PC3, PC4. A
// count of zero or less gives an empty list.
QStringList numberedTitles(const QString& pattern, int count, int first)
{
    QStringList t;
    for (int i = 0; i < count; ++i)
        t << pattern.arg(first + i);
    return t;
}

void addClassSummary(NodeBase* folder, const QString& suffix, const ClassStats::ClassificationSummary& s,
                     const ResultRows& samples, const QStringList& steps, const arma::vec& classes)
{
    if (s.predicted.is_empty())
        return;
    const QStringList cls = classTitles(classes);
    // Here steps name the columns, one row per sample; in the tables below they name the rows.
    ModelResultNodes::addMatrix(folder, QStringLiteral("Class Predicted") + suffix, s.predicted, samples, steps);
    ModelResultNodes::addMatrix(folder, QStringLiteral("Errors") + suffix, arma::mat(s.errors), steps,
                                {QStringLiteral("Errors")});
    ModelResultNodes::addMatrix(folder, QStringLiteral("Sensitivity") + suffix, s.sensitivity, steps, cls);
    ModelResultNodes::addMatrix(folder, QStringLiteral("Specificity") + suffix, s.specificity, steps, cls);
    ModelResultNodes::addMatrix(folder, QStringLiteral("AUC") + suffix, s.auc, steps, cls);
}

namespace {

// Leaves out the predicted classes, which the caller files elsewhere, and does not test for an
// empty summary, so the caller must.
void addFigures(NodeBase* folder, const QString& suffix, const ClassStats::ClassificationSummary& s,
                const QStringList& steps, const QStringList& cls)
{
    ModelResultNodes::addMatrix(folder, QStringLiteral("Specificity") + suffix, s.specificity, steps, cls);
    ModelResultNodes::addMatrix(folder, QStringLiteral("AUC") + suffix, s.auc, steps, cls);
    ModelResultNodes::addMatrix(folder, QStringLiteral("Errors") + suffix, arma::mat(s.errors), steps,
                                {QStringLiteral("Errors")});
    ModelResultNodes::addMatrix(folder, QStringLiteral("Sensitivity") + suffix, s.sensitivity, steps, cls);
}

} // namespace

void addDiscriminantSummary(NodeBase* results, NodeBase* validation, const ClassStats::ClassificationSummary& cal,
                            const ClassStats::ClassificationSummary& cv, const ResultRows& samples,
                            const QStringList& steps, const arma::vec& classes)
{
    const QStringList cls = classTitles(classes);
    const QString V = QStringLiteral(" Validation");
    // Calibration and cross-validation are tested separately, so a model without cross-validation
    // still gets its calibration tables.
    if (!cal.predicted.is_empty())
        addFigures(results, QString(), cal, steps, cls);
    if (!cv.predicted.is_empty())
        addFigures(results, V, cv, steps, cls);
    if (!cal.predicted.is_empty())
        ModelResultNodes::addMatrix(validation, QStringLiteral("Class Predicted Calibration"), cal.predicted, samples,
                                    steps);
    // Uses the same sample rows as the calibration table, so both must list the samples in one
    // order.
    if (!cv.predicted.is_empty())
        ModelResultNodes::addMatrix(validation, QStringLiteral("Class Predicted Validation"), cv.predicted, samples,
                                    steps);
}

} // namespace Interfaces
} // namespace KVB
