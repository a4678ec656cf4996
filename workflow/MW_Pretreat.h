#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_Pretreat;
}
} // namespace KVB

// Workflow page of step 4, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_Pretreat : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Pretreat(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Pretreat* node, QWidget* parent = nullptr);
};
