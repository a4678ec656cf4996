#pragma once

#include "predict/predictBaseDlg.h"

// Prediction of new samples with an exploratory model (PCA, HCA).
class exploringlyPredictionDlg : public predictBaseDlg
{
    Q_OBJECT
public:
    exploringlyPredictionDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

protected slots:
    void slot_okBtn() override;
    void slot_treeViewPressed(const QModelIndex& index) override;
};
