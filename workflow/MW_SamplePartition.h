#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_SamplePartition;
}
} // namespace KVB

// Workflow page of step 3, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_SamplePartition : public MainWindowChild
{
    Q_OBJECT
public:
    MW_SamplePartition(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_SamplePartition* node, QWidget* parent = nullptr);
};
