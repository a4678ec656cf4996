/*
 * Fills the tabs of a PLS2-DA model in the constructor, combining the PLS window classes with the
 * plot codes of PLS-DA and a diagnostics count read from the model.
 */
#include "workflow/tabs/ModelingTabWidget_PLS2DA.h"

#include "nodes/models/NodeModelDiscriminant.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PLS2DA::ModelingTabWidget_PLS2DA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLS2DA* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    // The PLS windows take the PLS-DA scores and predicted-versus-reference plots.
    m_scores = addPlotTab<MdiPLSScores>(findPlot(0x20e125));
    m_predictedReference = addPlotTab<MdiPLSPredictedReference>(findPlot(0x20e123));
    // The count is clamped before the cast: 3 stays 3, while -1 or a null model gives 0.
    m_diagnostics = addDiagnosticsTabs(model ? unsigned(qMax(0, model->getYNum())) : 0u);
    nameModelFolders(tr("Overview"), tr("Modeling"));
    addResultEntries(ResultLists::pls2da(), true);
    addOtherResultsTab(tr("Other Results"));
}
