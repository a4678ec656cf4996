#include "workflow/MW_Prediction4New.h"

#include "nodes/workflow/Pattern_Prediction4New.h"

MW_Prediction4New::MW_Prediction4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Prediction4New* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(8);
}

