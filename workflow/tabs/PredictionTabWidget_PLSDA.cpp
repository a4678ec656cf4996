/*
 * Fills the tabs of a PLS-DA prediction by calling the base class's helpers once, in its
 * constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PLSDA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_PLSDA::PredictionTabWidget_PLSDA(QObject* plotPage, KVB::Interfaces::NodeModelPLSDAPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    // The PLS2 widget uses this same pair list, so changing it changes both.
    addResultEntriesPerChild(ResultLists::predictionPLSDA());
    addOtherResultsTab(tr("Other Results"));
}
