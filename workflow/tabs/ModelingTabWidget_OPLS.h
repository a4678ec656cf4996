/*
 * Declares a tab widget that keeps the model it was built for and the three main tabs its
 * constructor adds.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelOPLS;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of an O-PLS model.
class ModelingTabWidget_OPLS : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_OPLS(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelOPLS* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLS* model() const { return m_model; }

private:
    // Taken from the constructor argument and not reassigned; this class has no code that deletes
    // it.
    KVB::Interfaces::NodeModelOPLS* m_model;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
