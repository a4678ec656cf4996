/*
 * Hands MW_NewSamplePage the Prediction kind and the name of the slot that starts the run;
 * behaviour lives there.
 */
#include "workflow/MW_Prediction4New.h"

#include "nodes/workflow/Pattern_Prediction4New.h"

MW_Prediction4New::MW_Prediction4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Prediction4New* node, QWidget* parent)
    : MW_NewSamplePage(plotPage, node, WorkflowRuns::ApplyKind::Prediction, true, "MW_Prediction4New::slot_applyPredictionMethod", parent)
{
}
