/*
 * Fills the tabs of an SVR validation during construction: each result is looked up, given to a
 * tab builder, and the returned pointer kept.
 */
#include "workflow/tabs/ValidationTabWidget_SVR.h"

#include "nodes/predict/NodeNewSampleResult.h"
#include "predict/MdiValidationPredictedReference.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_SVR::ValidationTabWidget_SVR(QObject* plotPage, KVB::Interfaces::NodeModelSVRValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    // The lookups are not passed validation; the base class has already received it before this
    // body runs.
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    m_predictedReference = addPlotTab<MdiValidationPredictedReference>(findPlot(0x40102a));
    m_predicted = addMatrixTab(findResult(0x207, QStringLiteral("Y Predicted")));
    m_errors = addMatrixTab(findResult(0x207, QStringLiteral("Y Predicted Errors")));
}
