/*
 * Fills the tabs of an O-PLS validation in its constructor: scores, predicted against reference,
 * diagnostics, then the remaining results. The order of the calls is the order of the tabs.
 */
#include "workflow/tabs/ValidationTabWidget_OPLS.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_OPLS::ValidationTabWidget_OPLS(QObject* plotPage, KVB::Interfaces::NodeModelOPLSValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    // The base constructor has already run build(), so the tab widget exists here.
    m_scores = addPlotTab<MdiOPLSScores>(findPlot(0x20f145));
    m_predictedReference = addPlotTab<MdiOPLSPredictedReference>(findPlot(0x20f143));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The further results of an O-PLS prediction.
    addResultEntries(ResultLists::predictionOPLS(), true);
    // Comes last so that the result area stands behind the other tabs.
    addOtherResultsTab(tr("Other Results"));
}
