#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2DAPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS2-DA prediction of new samples (values, classes, scores).
class PredictionTabWidget_PLS2DA : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PLS2DA(QObject* plotPage, KVB::Interfaces::NodeModelPLS2DAPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2DAPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPLS2DAPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChildMatrix* m_classes = nullptr;
    MdiChild* m_scores = nullptr;
};
