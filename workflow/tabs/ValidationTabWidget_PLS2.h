#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPLS2Validation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PLS2 validation (one diagnostics tab per response).
class ValidationTabWidget_PLS2 : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PLS2(QObject* plotPage, KVB::Interfaces::NodeModelPLS2Validation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPLS2Validation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelPLS2Validation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
