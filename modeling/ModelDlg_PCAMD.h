#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a PCAMD model: row PCAMD of LatentDialogKind.
class ModelDlg_PCAMD : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PCAMD(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
