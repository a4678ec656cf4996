#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCAMDPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PCA-MD prediction of new samples (scores first).
class PredictionTabWidget_PCAMD : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PCAMD(QObject* plotPage, KVB::Interfaces::NodeModelPCAMDPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCAMDPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPCAMDPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChild* m_scores = nullptr;
};
