#include "workflow/MW_VariableSelection.h"

#include "nodes/workflow/Pattern_VariableSelection.h"

MW_VariableSelection::MW_VariableSelection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_VariableSelection* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(5);
}

void MW_VariableSelection::slot_Actived()
{
}
