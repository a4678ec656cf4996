#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVRPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a support vector regression's prediction of new samples (the predicted values only).
class PredictionTabWidget_SVR : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_SVR(QObject* plotPage, KVB::Interfaces::NodeModelSVRPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVRPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelSVRPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
};
