#pragma once

#include "varsel/dialogs/UveMethod.h"

// UVE with OPLSDA models, on data chosen from the project tree.
class VarSelectDlg_UVE_OPLSDA : public UveMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_UVE_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                      QWidget* parent = nullptr);
};
