/*
 * Declares a tab widget that is complete once constructed and keeps pointers to its model and its
 * three main tabs.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PLS model.
class ModelingTabWidget_PLS : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PLS(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS* model() const { return m_model; }

private:
    // Stays as passed in, null included; the getter returns it unchecked.
    KVB::Interfaces::NodeModelPLS* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
