/*
 * Fills the tabs of a PCR validation in its constructor, behind the spectra tabs of the base, and
 * ends with the result area for the remaining results.
 */
#include "workflow/tabs/ValidationTabWidget_PCR.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/PredictedReferenceWindows.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PCR::ValidationTabWidget_PCR(QObject* plotPage, KVB::Interfaces::NodeModelPCRValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPCRScores>(findPlot(0x202105));
    m_predictedReference = addPlotTab<MdiPCRPredictedReference>(findPlot(0x40102a));
    // The type code 0x207 alone does not single out this matrix, so the tag is matched too.
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The further results of a PCR model.
    addResultEntries(ResultLists::pcr(), false);
    addOtherResultsTab(tr("Other Results"));
}
