/*
 * Declares the tab widget of a PLS validation; the base owns the tab handling, and this class adds
 * the choice of tabs.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLSValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS validation.
class ValidationTabWidget_PLS : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PLS(QObject* plotPage, KVB::Interfaces::NodeModelPLSValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLSValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelPLSValidation* m_validation;
    // The window members are filled in the constructor and have no accessor; outside code reaches
    // the tabs through tabWidget().
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
