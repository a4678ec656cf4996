#include "workflow/MW_SamplePartition.h"

#include "nodes/workflow/Pattern_SamplePartition.h"

MW_SamplePartition::MW_SamplePartition(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_SamplePartition* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(3);
}

