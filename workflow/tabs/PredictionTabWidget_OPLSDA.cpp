/*
 * Fills the tabs of an O-PLS-DA prediction in the constructor, with the same plot codes and window
 * classes as the O-PLS-DA modeling tabs.
 */
#include "workflow/tabs/PredictionTabWidget_OPLSDA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_OPLSDA::PredictionTabWidget_OPLSDA(QObject* plotPage, KVB::Interfaces::NodeModelOPLSDAPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    // The ribbon page went to the base through its constructor, so plot tabs can be added at once.
    m_scores = addPlotTab<MdiOPLSDAScores>(findPlot(0x20f125));
    m_predictedReference = addPlotTab<MdiOPLSDAPredictedReference>(findPlot(0x20f123));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The results of a model, with the PLS plot types.
    addResultEntries(ResultLists::pls(), false);
    addOtherResultsTab(tr("Other Results"));
}
