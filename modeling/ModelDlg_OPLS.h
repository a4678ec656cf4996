#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a OPLS model: row OPLS of LatentDialogKind.
class ModelDlg_OPLS : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
