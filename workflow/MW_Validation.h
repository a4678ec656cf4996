#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_Validation;
}
} // namespace KVB

// Workflow page of step 7, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_Validation : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Validation(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation* node, QWidget* parent = nullptr);
};
