#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCRPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PCR prediction of new samples.
class PredictionTabWidget_PCR : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PCR(QObject* plotPage, KVB::Interfaces::NodeModelPCRPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCRPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPCRPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChild* m_scores = nullptr;
};
