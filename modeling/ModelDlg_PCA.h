#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a PCA model: row PCA of LatentDialogKind.
class ModelDlg_PCA : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PCA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
