/*
 * Declares a tab widget tied to one model for its whole life, since nothing here replaces the
 * model or refills the tabs.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCR;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PCR model.
class ModelingTabWidget_PCR : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PCR(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPCR* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCR* model() const { return m_model; }

private:
    // Not owned: the class declares no destructor and never deletes the node.
    KVB::Interfaces::NodeModelPCR* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
