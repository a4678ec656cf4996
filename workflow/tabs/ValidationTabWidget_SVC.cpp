/*
 * Builds the two matrix tabs of an SVC validation while the widget is constructed, both from one
 * results folder.
 */
#include "workflow/tabs/ValidationTabWidget_SVC.h"

#include "nodes/core/NodeTypes.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "tables/MdiChildMatrix.h"

ValidationTabWidget_SVC::ValidationTabWidget_SVC(QObject* plotPage, KVB::Interfaces::NodeModelSVCValidation* validation, QWidget* parent)
    : ValidationBaseTabWidget(plotPage, validation, parent), m_validation(validation)
{
    // With a null validation, results is null too, and both matrixIn calls below receive that
    // null.
    KVB::Interfaces::NodeBase* results = validation ? validation->GetSubNode(KVB::Interfaces::NodeType::FolderResults, false) : nullptr;
    m_accuracy = addMatrixTab(matrixIn(results, QStringLiteral("Accuracy")));
    m_predicted = addMatrixTab(matrixIn(results, QStringLiteral("Y Predicted")));
}
