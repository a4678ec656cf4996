#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelSVCValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a support vector classifier's validation (accuracy and predicted classes only).
class ValidationTabWidget_SVC : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_SVC(QObject* plotPage, KVB::Interfaces::NodeModelSVCValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelSVCValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelSVCValidation* m_validation;
    MdiChildMatrix* m_accuracy = nullptr;
    MdiChildMatrix* m_predicted = nullptr;
};
