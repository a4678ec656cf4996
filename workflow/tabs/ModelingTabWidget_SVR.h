#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVR;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a support vector regression (no further results).
class ModelingTabWidget_SVR : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_SVR(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelSVR* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVR* model() const { return m_model; }

private:
    KVB::Interfaces::NodeModelSVR* m_model;
    MdiChildMatrix* m_diagnostics = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_calibrationPredictions = nullptr;
    MdiChildMatrix* m_validationPredictions = nullptr;
    MdiChildMatrix* m_calibrationErrors = nullptr;
    MdiChildMatrix* m_validationErrors = nullptr;
};
