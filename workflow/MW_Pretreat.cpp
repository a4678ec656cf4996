#include "workflow/MW_Pretreat.h"

#include "nodes/workflow/Pattern_Pretreat.h"

MW_Pretreat::MW_Pretreat(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Pretreat* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(4);
}

