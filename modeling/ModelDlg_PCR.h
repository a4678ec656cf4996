#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a PCR model: row PCR of LatentDialogKind.
class ModelDlg_PCR : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
