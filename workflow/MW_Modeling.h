#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_Modeling;
}
} // namespace KVB

// Workflow page of step 6, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_Modeling : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Modeling(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Modeling* node, QWidget* parent = nullptr);
};
