/*
 * Declares the tab widget of a PCR validation, filled once by its constructor from the nodes
 * present at that time.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCRValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PCR validation.
class ValidationTabWidget_PCR : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PCR(QObject* plotPage, KVB::Interfaces::NodeModelPCRValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCRValidation* validationNode() const { return m_validation; }

private:
    // Held beside the base's untyped pointer to the same node, so validationNode() can return it
    // without a cast.
    KVB::Interfaces::NodeModelPCRValidation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
