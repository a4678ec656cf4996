/*
 * Fills the tabs of a PLS2 prediction by calling the base class's helpers once, in its
 * constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PLS2.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

// The base gets the same node, while the typed pointer lets predictionNode() answer without a
// cast.
PredictionTabWidget_PLS2::PredictionTabWidget_PLS2(QObject* plotPage, KVB::Interfaces::NodeModelPLS2Prediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    // A PLS2 prediction offers what a PLS-DA prediction offers.
    addResultEntriesPerChild(ResultLists::predictionPLSDA());
    addOtherResultsTab(tr("Other Results"));
}
