/*
 * Fills the tabs of a PLS2 model like those of PLS, except that the number of diagnostics tabs
 * follows the model's response count.
 */
#include "workflow/tabs/ModelingTabWidget_PLS2.h"

#include "nodes/models/NodeModelPLS2.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PLS2::ModelingTabWidget_PLS2(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS2* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiPLSScores>(findPlot(0x20a11f));
    m_predictedReference = addPlotTab<MdiPLSPredictedReference>(findPlot(0x20a124));
    // A null model or a negative count gives 0; without qMax a count of -1 would become 4294967295
    // as a 32-bit unsigned.
    m_diagnostics = addDiagnosticsTabs(model ? unsigned(qMax(0, model->getYNum())) : 0u);
    addResultEntries(ResultLists::pls2(), true);
    addOtherResultsTab(tr("Other Results"));
}
