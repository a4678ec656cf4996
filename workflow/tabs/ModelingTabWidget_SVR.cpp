/*
 * Fills the tabs of a support vector regression in the constructor: diagnostics, one plot, then
 * four validation results, with predictions before errors and calibration before validation in
 * each pair.
 */
#include "workflow/tabs/ModelingTabWidget_SVR.h"

#include "nodes/models/NodeModelSVM.h"
#include "results/PredictedReferenceWindows.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_SVR::ModelingTabWidget_SVR(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelSVR* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    m_predictedReference = addPlotTab<MdiSVRPredictedReference>(findPlot(0x214010));
    // These four lookups share the code 0x207, so only the name tells them apart; a changed name
    // here would ask for a different table.
    m_calibrationPredictions = addMatrixTab(findValidationResult(0x207, QStringLiteral("Y Predicted Calibration")));
    m_validationPredictions = addMatrixTab(findValidationResult(0x207, QStringLiteral("Y Predicted Validation")));
    m_calibrationErrors = addMatrixTab(findValidationResult(0x207, QStringLiteral("Y Predicted Error Calibration")));
    m_validationErrors = addMatrixTab(findValidationResult(0x207, QStringLiteral("Y Predicted Error Validation")));
}
