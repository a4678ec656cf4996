/*
 * Declares the tab widget of an O-PLS-DA validation; its constructor does the work, and the
 * members keep what it added.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
// A forward declaration is enough for the pointers here; the source file needs the full class to
// pass the node on as a NodeBase.
class NodeModelOPLSDAValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of an O-PLS-DA validation.
class ValidationTabWidget_OPLSDA : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_OPLSDA(QObject* plotPage, KVB::Interfaces::NodeModelOPLSDAValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelOPLSDAValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelOPLSDAValidation* m_validation;
    MdiChild* m_scores = nullptr;
    MdiChild* m_predictedReference = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
};
