#include "workflow/tabs/ModelingTabWidget_PLSDA.h"

#include "nodes/models/NodeModelDiscriminant.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_PLSDA::ModelingTabWidget_PLSDA(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPLSDA* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    m_scores = addPlotTab<MdiPLSDAScores>(findPlot(0x20e125));
    m_predictedReference = addPlotTab<MdiPLSDAPredictedReference>(findPlot(0x20e123));
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    addResultEntries(ResultLists::plsda(), true);
    addOtherResultsTab(tr("Other Results"));
}
