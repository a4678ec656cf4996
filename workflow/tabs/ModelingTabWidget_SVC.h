#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVC;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a support vector classifier (tables only, no further results).
class ModelingTabWidget_SVC : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_SVC(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelSVC* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVC* model() const { return m_model; }

private:
    KVB::Interfaces::NodeModelSVC* m_model;
    MdiChildMatrix* m_diagnostics = nullptr;
    MdiChildMatrix* m_calibrationPredictions = nullptr;
    MdiChildMatrix* m_validationPredictions = nullptr;
};
