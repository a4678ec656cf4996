#pragma once

#include "workflow/tabs/PredictionBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLSDAPrediction;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS-DA prediction of new samples.
class PredictionTabWidget_PLSDA : public PredictionBaseTabWidget
{
    Q_OBJECT
public:
    PredictionTabWidget_PLSDA(QObject* plotPage, KVB::Interfaces::NodeModelPLSDAPrediction* prediction, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLSDAPrediction* predictionNode() const { return m_prediction; }

private:
    KVB::Interfaces::NodeModelPLSDAPrediction* m_prediction;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChild* m_scores = nullptr;
};
