#pragma once

#include "workflow/MW_NewSamplePage.h"

namespace KVB {
namespace Interfaces {
class Pattern_Validation4New;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 8 in a validation project: validates the project's
// model with the new samples once, in the background, and shows the
// validation's result windows.
class MW_Validation4New : public MW_NewSamplePage
{
    Q_OBJECT
public:
    MW_Validation4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation4New* node, QWidget* parent = nullptr);

    KVB::Interfaces::NodeBase* validation() const { return m_result; }

private slots:
    void slot_applyValidationMethod() { runApply(); }
};
