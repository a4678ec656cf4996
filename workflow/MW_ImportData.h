#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_ImportData;
}
} // namespace KVB

// Workflow page of step 1, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_ImportData : public MainWindowChild
{
    Q_OBJECT
public:
    MW_ImportData(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_ImportData* node, QWidget* parent = nullptr);
};
