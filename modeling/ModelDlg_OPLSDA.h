#pragma once

#include "modeling/LatentModelDlg.h"

// Sets up a OPLSDA model: row OPLSDA of LatentDialogKind.
class ModelDlg_OPLSDA : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);
};
