/*
 * Declares the tab widget of a PCA-MD validation, which holds one plot and two matrix windows
 * besides what the base builds.
 */
#pragma once

#include "workflow/tabs/ValidationBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCAMDValidation;
} // namespace Interfaces
} // namespace KVB

// The result tabs of a PCA-MD validation.
class ValidationTabWidget_PCAMD : public ValidationBaseTabWidget
{
    Q_OBJECT
public:
    ValidationTabWidget_PCAMD(QObject* plotPage, KVB::Interfaces::NodeModelPCAMDValidation* validation, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCAMDValidation* validationNode() const { return m_validation; }

private:
    KVB::Interfaces::NodeModelPCAMDValidation* m_validation;
    MdiChild* m_scores = nullptr;
    // Both matrix members are set once, in the constructor, and stay null when their node is not
    // found.
    MdiChildMatrix* m_errors = nullptr;
    MdiChildMatrix* m_predicted = nullptr;
};
