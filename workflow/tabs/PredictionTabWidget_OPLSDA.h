#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelOPLSDAPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of an O-PLS-DA prediction of new samples.
class PredictionTabWidget_OPLSDA : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_OPLSDA(QObject* plotPage, KVB::Interfaces::NodeModelOPLSDAPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLSDAPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelOPLSDAPrediction* m_prediction;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
