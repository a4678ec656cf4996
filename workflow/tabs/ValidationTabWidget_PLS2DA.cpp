/*
 * Fills the tabs of a PLS2-DA validation in its constructor, with the same plot windows as PLS2
 * but its own list of further results.
 */
#include "workflow/tabs/ValidationTabWidget_PLS2DA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PLS2DA::ValidationTabWidget_PLS2DA(QObject* plotPage, KVB::Interfaces::NodeModelPLS2DAValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    m_predictedReference = addPlotTab<MdiValidationPredictedReference>(findPlot(0x40102a));
    // The count is read from the node, so null is checked first; two columns give the indices 0
    // and 1.
    m_diagnostics = addDiagnosticsTabs(validation ? validation->getYColumnCount() : 0u);
    addResultEntries(ResultLists::validationPLS2DA(), true);
    addOtherResultsTab(tr("Other Results"));
}
