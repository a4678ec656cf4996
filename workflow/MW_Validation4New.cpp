#include "workflow/MW_Validation4New.h"

#include "nodes/workflow/Pattern_Validation4New.h"

MW_Validation4New::MW_Validation4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation4New* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(8);
}

