/*
 * Declares a tab widget that keeps its model and three main tabs; the class notice has no member,
 * as it is used only during construction.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLSDA;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PLS-DA model.
class ModelingTabWidget_PLSDA : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PLSDA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLSDA* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLSDA* model() const { return m_model; }

private:
    // Checked for null in the constructor before its classes are counted, but returned as it is by
    // model().
    KVB::Interfaces::NodeModelPLSDA* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
