#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a PLS model: row PLS of LatentDialogKind.
class ModelDlg_PLS : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
