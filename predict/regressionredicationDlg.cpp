/*
 * Takes regression models from the project tree as the validation dialog does, but OK runs a
 * prediction and the base's window title is left as it is.
 */
#include "predict/regressionredicationDlg.h"

regressionredicationDlg::regressionredicationDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent)
    : predictBaseDlg(treeModel, project, parent)
{
}

void regressionredicationDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Prediction);
}

void regressionredicationDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, regressionModelTypes(), true);
}
