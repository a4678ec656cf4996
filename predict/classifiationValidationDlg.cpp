/*
 * Narrows the base dialog to classification models in the tree and runs the chosen one as a
 * validation, under its own window title.
 */
#include "predict/classifiationValidationDlg.h"

classifiationValidationDlg::classifiationValidationDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent)
    : predictBaseDlg(treeModel, project, parent)
{
    setWindowTitle(tr("Validation"));
}

void classifiationValidationDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Validation);
}

void classifiationValidationDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, classificationModelTypes(), true);
}
