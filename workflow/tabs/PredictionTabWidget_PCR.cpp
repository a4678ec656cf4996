/*
 * Fills the tabs of a PCR prediction by calling the base class's helpers once, in its constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PCR.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_PCR::PredictionTabWidget_PCR(QObject* plotPage, KVB::Interfaces::NodeModelPCRPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    // The member stays null until this call returns, so code run earlier must not use it.
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    addResultEntriesPerChild(ResultLists::predictionPCR());
    addOtherResultsTab(tr("Other Results"));
}
