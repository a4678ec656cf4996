/*
 * Fills the tabs of a PLS2 validation in its constructor; the number of diagnostics tabs follows
 * the Y columns of the node.
 */
#include "workflow/tabs/ValidationTabWidget_PLS2.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PLS2::ValidationTabWidget_PLS2(QObject* plotPage, KVB::Interfaces::NodeModelPLS2Validation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPredictionBaseScores>(findPlot(0x401021));
    m_predictedReference = addPlotTab<MdiValidationPredictedReference>(findPlot(0x40102a));
    // Three Y columns ask for the tags (0), (1) and (2), and the member keeps the last tab added.
    // A null node counts as zero columns.
    m_diagnostics = addDiagnosticsTabs(validation ? validation->getYColumnCount() : 0u);
    addResultEntries(ResultLists::validationPLS2(), true);
    addOtherResultsTab(tr("Other Results"));
}
