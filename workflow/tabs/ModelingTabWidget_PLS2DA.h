#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2DA;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PLS2-DA model (one diagnostics tab per class column).
class ModelingTabWidget_PLS2DA : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PLS2DA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS2DA* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2DA* model() const { return m_model; }

private:
    KVB::Interfaces::NodeModelPLS2DA* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
