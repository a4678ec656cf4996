#include "workflow/MW_ImportData.h"

#include "nodes/workflow/Pattern_ImportData.h"

MW_ImportData::MW_ImportData(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_ImportData* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(1);
}

