#include "workflow/MW_Validation.h"

#include "nodes/workflow/Pattern_Validation.h"

MW_Validation::MW_Validation(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(7);
}

