#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_AnomalyDetection;
}
} // namespace KVB

// Workflow page of step 2, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_AnomalyDetection : public MainWindowChild
{
    Q_OBJECT
public:
    MW_AnomalyDetection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_AnomalyDetection* node, QWidget* parent = nullptr);
};
