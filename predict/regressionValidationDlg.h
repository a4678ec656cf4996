#pragma once

#include "predict/predictBaseDlg.h"

// Validation of a regression model with new samples that carry reference values.
class regressionValidationDlg : public predictBaseDlg
{
    Q_OBJECT
public:
    regressionValidationDlg(ProjectTreeModel* treeModel, KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

protected slots:
    void slot_okBtn() override;
    void slot_treeViewPressed(const QModelIndex& index) override;
};
