/*
 * Fills the tabs of a PLS model in the constructor; the PLS2 widget uses the same two plot codes
 * and window classes.
 */
#include "workflow/tabs/ModelingTabWidget_PLS.h"

#include "nodes/models/NodeModelPLS.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PLS::ModelingTabWidget_PLS(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    // Comes first because the base constructor called above passes a null page on.
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiPLSScores>(findPlot(0x20a11f));
    m_predictedReference = addPlotTab<MdiPLSPredictedReference>(findPlot(0x20a124));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    addResultEntries(ResultLists::pls(), false);
    addOtherResultsTab(tr("Other Results"));
}
