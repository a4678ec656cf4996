/*
 * Fills the tabs of an O-PLS-DA validation in its constructor, on top of the spectra tabs from the
 * base: two plots, one diagnostics matrix and the result area.
 */
#include "workflow/tabs/ValidationTabWidget_OPLSDA.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/OrthPredictedReferenceWindows.h"
#include "results/OrthScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_OPLSDA::ValidationTabWidget_OPLSDA(QObject* plotPage, KVB::Interfaces::NodeModelOPLSDAValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    // Scores and predicted-reference plots have type codes of their own here, different from those
    // of O-PLS.
    m_scores = addPlotTab<MdiOPLSDAScores>(findPlot(0x20f125));
    m_predictedReference = addPlotTab<MdiOPLSDAPredictedReference>(findPlot(0x20f123));
    // Without such a matrix no tab is added and the member is null.
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // The further results of an O-PLS-DA prediction.
    addResultEntries(ResultLists::pls(), false);
    addOtherResultsTab(tr("Other Results"));
}
