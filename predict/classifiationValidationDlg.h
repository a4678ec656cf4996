#pragma once

#include "predict/predictBaseDlg.h"

// Validation of a classification model with new samples that carry reference classes.
class classifiationValidationDlg : public predictBaseDlg
{
    Q_OBJECT
public:
    classifiationValidationDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

protected slots:
    void slot_okBtn() override;
    void slot_treeViewPressed(const QModelIndex& index) override;
};
