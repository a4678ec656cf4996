/*
 * Fills the tabs of a PCA-MD prediction by calling the base class's helpers once, in its
 * constructor.
 */
#include "workflow/tabs/PredictionTabWidget_PCAMD.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_PCAMD::PredictionTabWidget_PCAMD(QObject* plotPage, KVB::Interfaces::NodeModelPCAMDPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    // The scores come before the predicted table, the reverse of the PCR, PLS and PLS-DA widgets.
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), true);
    addResultEntriesPerChild(ResultLists::predictionPCAMD());
    addOtherResultsTab(tr("Other Results"));
}
