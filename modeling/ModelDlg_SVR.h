#pragma once

#include "modeling/ModelDlg_SVM.h"

// Sets up a support vector regression (SVR).
class ModelDlg_SVR : public ModelDlg_SVM
{
    Q_OBJECT
public:
    ModelDlg_SVR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;
};
