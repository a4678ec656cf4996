#include "workflow/MW_Modeling.h"

#include "nodes/workflow/Pattern_Modeling.h"

MW_Modeling::MW_Modeling(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Modeling* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(6);
}

