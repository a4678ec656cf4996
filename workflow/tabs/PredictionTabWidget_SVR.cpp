/*
 * Fills the single tab of a support vector regression's prediction.
 */
#include "workflow/tabs/PredictionTabWidget_SVR.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "tables/MdiChildMatrix.h"

PredictionTabWidget_SVR::PredictionTabWidget_SVR(QObject* plotPage, KVB::Interfaces::NodeModelSVRPrediction* prediction, QWidget* parent)
    : PredictionBaseTabWidget(plotPage, prediction, parent), m_prediction(prediction)
{
    // The result is looked up by type code and tag together.
    m_predicted = addMatrixTab(findResult(0x207, QStringLiteral("Y Predicted")));
}
