/*
 * Fills the tabs of a PCA-MD validation: a scores plot, two matrices and the result area. Unlike
 * the regression kinds, it has no predicted-reference plot.
 */
#include "workflow/tabs/ValidationTabWidget_PCAMD.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "results/ScoresWindows.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_PCAMD::ValidationTabWidget_PCAMD(QObject* plotPage, KVB::Interfaces::NodeModelPCAMDValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    m_scores = addPlotTab<MdiPCAScores>(findPlot(0x401021));
    // Errors and predictions are looked up with findResult(), not in the overview folder; a
    // missing one gets no tab.
    m_errors = addMatrixTab(findResult(0x207, QStringLiteral("Errors")));
    m_predicted = addMatrixTab(findResult(0x207, QStringLiteral("Y Predicted")));
    addResultEntries(ResultLists::validationPCAMD(), false);
    addOtherResultsTab(tr("Other Results"));
}
