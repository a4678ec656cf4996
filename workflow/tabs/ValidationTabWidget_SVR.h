#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVRValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a support vector regression's validation (no further results).
class ValidationTabWidget_SVR : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_SVR(QObject* plotPage, KVB::Interfaces::NodeModelSVRValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVRValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelSVRValidation* m_validation;
    MdiChildMatrix* m_diagnostics = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_predicted = nullptr;
    MdiChildMatrix* m_errors = nullptr;
};
