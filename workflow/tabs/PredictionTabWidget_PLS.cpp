/*
 * Fills the tabs of a PLS prediction by calling the base class's helpers once, in its constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PLS.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_PLS::PredictionTabWidget_PLS(QObject* plotPage, KVB::Interfaces::NodeModelPLSPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    // The pairs are the rows of the merged prediction table whose kinds include the PLS bit.
    addResultEntriesPerChild(ResultLists::predictionPLS());
    addOtherResultsTab(tr("Other Results"));
}
