#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_Prediction4New;
}
} // namespace KVB

// Workflow page of step 8, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_Prediction4New : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Prediction4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Prediction4New* node, QWidget* parent = nullptr);
};
