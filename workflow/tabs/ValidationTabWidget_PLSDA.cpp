/*
 * Fills the tabs of a PLS-DA validation in its constructor: two plots, a single diagnostics
 * matrix, then the result area.
 */
#include "workflow/tabs/ValidationTabWidget_PLSDA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PLSDA::ValidationTabWidget_PLSDA(QObject* plotPage, KVB::Interfaces::NodeModelPLSDAValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    m_predictedReference = addPlotTab<MdiValidationPredictedReference>(findPlot(0x40102a));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The flag true makes the lookups in each folder recursive, where the PLS validation passes
    // false.
    addResultEntries(ResultLists::validationPLSDA(), true);
    addOtherResultsTab(tr("Other Results"));
}
