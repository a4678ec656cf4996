/*
 * Fills the tabs of an O-PLS prediction in the constructor, using the plot codes and window
 * classes of the O-PLS model but its own result list.
 */
#include "workflow/tabs/PredictionTabWidget_OPLS.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_OPLS::PredictionTabWidget_OPLS(QObject* plotPage, KVB::Interfaces::NodeModelOPLSPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    // No setPlotRibbonPage call is needed first, since the base constructor already received the
    // page.
    m_scores = addPlotTab<MdiOPLSScores>(findPlot(0x20f145));
    m_predictedReference = addPlotTab<MdiOPLSPredictedReference>(findPlot(0x20f143));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    addResultEntries(ResultLists::predictionOPLS(), true);
    addOtherResultsTab(tr("Other Results"));
}
