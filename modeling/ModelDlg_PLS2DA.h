#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a PLS2DA model: row PLS2DA of LatentDialogKind.
class ModelDlg_PLS2DA : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PLS2DA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
