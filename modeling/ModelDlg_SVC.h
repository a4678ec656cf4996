#pragma once

#include "modeling/ModelDlg_SVM.h"

// Sets up a support vector classification (SVC).
class ModelDlg_SVC : public ModelDlg_SVM
{
    Q_OBJECT
public:
    ModelDlg_SVC(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;
};
