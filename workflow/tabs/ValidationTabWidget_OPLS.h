/*
 * Declares the tab widget of an O-PLS validation, which adds its tabs to those of the base while
 * it is constructed.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelOPLSValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of an O-PLS validation.
class ValidationTabWidget_OPLS : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_OPLS(QObject* plotPage, KVB::Interfaces::NodeModelOPLSValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLSValidation* validationNode() const { return m_validation; }

private:
    // The same node as resultNode(), kept in its own type so that callers need no cast.
    KVB::Interfaces::NodeModelOPLSValidation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    // Stays null when the overview has no diagnostics matrix.
    MdiChildMatrix* m_diagnostics = nullptr;
};
