/*
 * Fills the tabs of an O-PLS model once, in the constructor: two plots, the diagnostics table,
 * then the further results.
 */
#include "workflow/tabs/ModelingTabWidget_OPLS.h"

#include "nodes/models/NodeModelOPLS.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_OPLS::ModelingTabWidget_OPLS(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelOPLS* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    // The two-argument base constructor leaves the ribbon page null, so it is set here before the
    // first plot tab is added.
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiOPLSScores>(findPlot(0x20f145));
    m_predictedReference = addPlotTab<MdiOPLSPredictedReference>(findPlot(0x20f143));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The same further results as a PLS model, with the PLS plot types.
    addResultEntries(ResultLists::pls(), false);
    addOtherResultsTab(tr("Other Results"));
}
