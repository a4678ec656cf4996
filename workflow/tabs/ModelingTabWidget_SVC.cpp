/*
 * Fills the tabs of a support vector classifier with tables alone: diagnostics first, then the
 * predictions found in the validation folder.
 */
#include "workflow/tabs/ModelingTabWidget_SVC.h"

#include "nodes/core/NodeTypes.h"
#include "nodes/models/NodeModelSVM.h"
#include "tables/MdiChildMatrix.h"

ModelingTabWidget_SVC::ModelingTabWidget_SVC(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelSVC* model, QWidget* parent)
    : ModelingBaseTabWidget(model, parent), m_model(model)
{
    setPlotRibbonPage(plotPage);
    m_diagnostics = addMatrixTab(findInOverview(0x207, QStringLiteral("Prediction Diagnostics")));
    // With a null model or no folder returned, both prediction tables are skipped and their
    // pointers keep the nullptr from the declaration.
    if (KVB::Interfaces::NodeBase* validation = model ? model->GetSubNode(KVB::Interfaces::NodeType::FolderValidation, false) : nullptr) {
        m_calibrationPredictions = addMatrixTab(matrixIn(validation, QStringLiteral("Y Predicted Calibration")));
        m_validationPredictions = addMatrixTab(matrixIn(validation, QStringLiteral("Y Predicted Validation")));
    }
}
