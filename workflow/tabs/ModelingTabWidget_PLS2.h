#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PLS2 model (one diagnostics tab per response).
class ModelingTabWidget_PLS2 : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PLS2(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS2* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2* model() const { return m_model; }

private:
    KVB::Interfaces::NodeModelPLS2* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
