/*
 * Fills the tabs of a PLS-DA model in the constructor and then puts a notice above them that
 * depends on the number of classes.
 */
#include "workflow/tabs/ModelingTabWidget_PLSDA.h"

#include <QBoxLayout>

#include "modeling/PlsDaClassNotice.h"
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
    // Above the results: what they mean for more than two classes.
    auto* notice = new PlsDaClassNotice(this);
    // Index 0 places the notice ahead of everything already in the layout; if the layout is not a
    // QBoxLayout, the notice stays a child of this widget but is not laid out.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, notice);
    // A null model is reported as 0 classes instead of being dereferenced.
    notice->showForClasses(model ? int(model->getClasses().n_elem) : 0);
}
