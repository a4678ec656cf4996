#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLSPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS prediction of new samples.
class PredictionTabWidget_PLS : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PLS(QObject* plotPage, KVB::Interfaces::NodeModelPLSPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLSPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPLSPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChild* m_scores = nullptr;
};
