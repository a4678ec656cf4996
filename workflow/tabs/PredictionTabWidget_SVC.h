#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVCPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a support vector classifier's prediction of new samples (the predicted classes only).
class PredictionTabWidget_SVC : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_SVC(QObject* plotPage, KVB::Interfaces::NodeModelSVCPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVCPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelSVCPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
};
