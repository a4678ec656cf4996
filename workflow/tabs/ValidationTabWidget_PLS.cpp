/*
 * Fills the tabs of a PLS validation in its constructor, using the plot windows for predictions
 * and validations rather than those of a model.
 */
#include "workflow/tabs/ValidationTabWidget_PLS.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PLS::ValidationTabWidget_PLS(QObject* plotPage, KVB::Interfaces::NodeModelPLSValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    m_predictedReference = addPlotTab<MdiValidationPredictedReference>(findPlot(0x40102a));
    // One matrix serves here, so its tag carries no index, in contrast to the tabs of PLS2.
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    addResultEntries(ResultLists::validationPLS(), false);
    addOtherResultsTab(tr("Other Results"));
}
