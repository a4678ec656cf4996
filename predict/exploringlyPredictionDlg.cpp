/*
 * Offers exploratory and clustering models and starts a prediction; the base refuses at run time a
 * kind that cannot be applied.
 */
#include "predict/exploringlyPredictionDlg.h"

exploringlyPredictionDlg::exploringlyPredictionDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent)
    : predictBaseDlg(treeModel, project, parent)
{
}

void exploringlyPredictionDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Prediction);
}

void exploringlyPredictionDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, exploratoryModelTypes(), true);
}
