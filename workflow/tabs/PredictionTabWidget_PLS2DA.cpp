/*
 * Fills the tabs of a PLS2-DA prediction by calling the base class's helpers once, in its
 * constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PLS2DA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_PLS2DA::PredictionTabWidget_PLS2DA(QObject* plotPage, KVB::Interfaces::NodeModelPLS2DAPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    // The class table follows the value table, and the pair list holds a "Class Predicted" row
    // too.
    m_classes = addPredictedTab(QStringLiteral("Class Predicted"), true);
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    addResultEntriesPerChild(ResultLists::predictionPLS2DA());
    addOtherResultsTab(tr("Other Results"));
}
