#pragma once

#include "varsel/dialogs/UveMethod.h"

// UVE with OPLS models, on data chosen from the project tree.
class VarSelectDlg_UVE_OPLS : public UveMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_UVE_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                      QWidget* parent = nullptr);
};
