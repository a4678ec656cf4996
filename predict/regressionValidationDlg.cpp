/*
 * Narrows the shared new-sample dialog to regression models, makes the pressed tree node current,
 * and has OK run a validation against reference values.
 */
#include "predict/regressionValidationDlg.h"

regressionValidationDlg::regressionValidationDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent)
    : predictBaseDlg(treeModel, project, parent)
{
    setWindowTitle(tr("Validation"));
}

void regressionValidationDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Validation);
}

void regressionValidationDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, regressionModelTypes(), true);
}
