/*
 * Configures the shared new-sample page for validation, passing it the result kind and the name of
 * its slot.
 */
#include "workflow/MW_Validation4New.h"

#include "nodes/workflow/Pattern_Validation4New.h"

MW_Validation4New::MW_Validation4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation4New* node, QWidget* parent)
    : MW_NewSamplePage(plotPage, node, WorkflowRuns::ApplyKind::Validation, false, "MW_Validation4New::slot_applyValidationMethod", parent)
{
}
