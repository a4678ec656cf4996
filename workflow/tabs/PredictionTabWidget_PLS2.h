#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2Prediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS2 prediction of new samples.
class PredictionTabWidget_PLS2 : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PLS2(QObject* plotPage, KVB::Interfaces::NodeModelPLS2Prediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2Prediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPLS2Prediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChild* m_scores = nullptr;
};
