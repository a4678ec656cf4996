/*
 * Fills the tabs of a PCR model in the constructor: scores, predicted against reference,
 * diagnostics, then the further results.
 */
#include "workflow/tabs/ModelingTabWidget_PCR.h"

#include "nodes/models/NodeModelPCR.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PCR::ModelingTabWidget_PCR(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPCR* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    // The base was constructed without a ribbon page, so the page is handed over before any plot
    // tab is added.
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiPCRScores>(findPlot(0x202105));
    m_predictedReference = addPlotTab<MdiPCRPredictedReference>(findPlot(0x202103));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    addResultEntries(ResultLists::pcr(), false);
    addOtherResultsTab(tr("Other Results"));
}
