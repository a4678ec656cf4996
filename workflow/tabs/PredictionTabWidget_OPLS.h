#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelOPLSPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of an O-PLS prediction of new samples.
class PredictionTabWidget_OPLS : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_OPLS(QObject* plotPage, KVB::Interfaces::NodeModelOPLSPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLSPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelOPLSPrediction* m_prediction;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
