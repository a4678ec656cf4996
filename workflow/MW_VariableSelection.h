#pragma once

#include "workflow/MainWindowChild.h"

namespace KVB {
namespace Interfaces {
class Pattern_VariableSelection;
}
} // namespace KVB

// Workflow page of step 5, bound to its step node. The page shows its step
// and the Previous/Next navigation; the step's own panels come with the
// workflow pages.
class MW_VariableSelection : public MainWindowChild
{
    Q_OBJECT
public:
    MW_VariableSelection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_VariableSelection* node, QWidget* parent = nullptr);
public slots:
    // Called when the page's existing tab becomes current again.
    void slot_Actived();
};
