/*
 * Declares a tab widget whose constructor does all the filling, and which afterwards only hands
 * out its model.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelOPLSDA;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of an O-PLS-DA model.
class ModelingTabWidget_OPLSDA : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_OPLSDA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelOPLSDA* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLSDA* model() const { return m_model; }

private:
    // Held as a plain pointer that this class does not delete, so the model has to outlive any use
    // through model().
    KVB::Interfaces::NodeModelOPLSDA* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
