/*
 * Fills the single tab of a support vector classifier's prediction, with no scores plot and no
 * further results.
 */
#include "workflow/tabs/PredictionTabWidget_SVC.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_SVC::PredictionTabWidget_SVC(QObject* plotPage, KVB::Interfaces::NodeModelSVCPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    m_predicted = addPredictedTab(QStringLiteral("Y Predicted"), false);
}
