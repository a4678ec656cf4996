#include "workflow/MW_AnomalyDetection.h"

#include "nodes/workflow/Pattern_AnomalyDetection.h"

MW_AnomalyDetection::MW_AnomalyDetection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_AnomalyDetection* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent)
{
    addNavigation(2);
}

