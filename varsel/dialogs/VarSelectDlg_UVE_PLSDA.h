#pragma once

#include "varsel/dialogs/UveMethod.h"

// UVE with PLSDA models, on data chosen from the project tree.
class VarSelectDlg_UVE_PLSDA : public UveMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_UVE_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                      QWidget* parent = nullptr);
};
