/*
 * Fills the tabs of an O-PLS-DA model in the constructor, in the same order as for O-PLS but with
 * its own window classes, plot codes and result list.
 */
#include "workflow/tabs/ModelingTabWidget_OPLSDA.h"

#include "nodes/models/NodeModelOPLS.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_OPLSDA::ModelingTabWidget_OPLSDA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelOPLSDA* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    // Must come before the plot tabs, because the base constructor chosen above starts with a null
    // page.
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiOPLSDAScores>(findPlot(0x20f125));
    m_predictedReference = addPlotTab<MdiOPLSDAPredictedReference>(findPlot(0x20f123));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    nameModelFolders(tr("Overview"), tr("Modeling"));
    addResultEntries(ResultLists::oplsda(), true);
    addOtherResultsTab(tr("Other Results"));
}
