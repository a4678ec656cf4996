/*
 * Keeps the PLS-DA validation node a tab widget was built for, together with pointers to its
 * result views.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLSDAValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS-DA validation.
class ValidationTabWidget_PLSDA : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PLSDA(QObject* plotPage, KVB::Interfaces::NodeModelPLSDAValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLSDAValidation* validationNode() const { return m_validation; }

private:
    // Has no default value, unlike the view pointers below, which start as null; the constructor
    // must set it.
    KVB::Interfaces::NodeModelPLSDAValidation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
