/*
 * Fills the tabs of a PCA-MD model in the constructor; a validation table stands where other kinds
 * show predicted against reference.
 */
#include "workflow/tabs/ModelingTabWidget_PCAMD.h"

#include "nodes/models/NodeModelPCAMD.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PCAMD::ModelingTabWidget_PCAMD(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPCAMD* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiPCAScores>(findPlot(0x201114));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // Looked up by findValidationResult, unlike the diagnostics table, which findInOverview
    // supplies under the same code 0x207.
    m_validationPredictions = addMatrixTab(findValidationResult(0x207, QStringLiteral("Y Predicted Validation")));
    addResultEntries(ResultLists::pcamd(), true);
    addOtherResultsTab(tr("Other Results"));
}
