/*
 * Narrows the base dialog to classification models and starts a prediction, which skips the base's
 * check for reference values; the base's title stays.
 */
#include "predict/classificationPredictionDlg.h"

classificationPredictionDlg::classificationPredictionDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent)
    : predictBaseDlg(treeModel, project, parent)
{
}

void classificationPredictionDlg::slot_okBtn()
{
    runOnNewSamples(RunKind::Prediction);
}

void classificationPredictionDlg::slot_treeViewPressed(const QModelIndex& index)
{
    reactToTreeNode(index, classificationModelTypes(), true);
}
