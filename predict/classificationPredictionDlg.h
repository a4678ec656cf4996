#pragma once

#include "predict/predictBaseDlg.h"

// Prediction of new samples with a classification model.
class classificationPredictionDlg : public predictBaseDlg
{
    Q_OBJECT
public:
    classificationPredictionDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

protected slots:
    void slot_okBtn() override;
    void slot_treeViewPressed(const QModelIndex& index) override;
};
