#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2DAValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS2-DA validation (one diagnostics tab per class column).
class ValidationTabWidget_PLS2DA : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PLS2DA(QObject* plotPage, KVB::Interfaces::NodeModelPLS2DAValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2DAValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelPLS2DAValidation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
