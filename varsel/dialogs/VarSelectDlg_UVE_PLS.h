#pragma once

#include "varsel/dialogs/UveMethod.h"

// UVE with PLS models, on data chosen from the project tree.
class VarSelectDlg_UVE_PLS : public UveMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_UVE_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                      QWidget* parent = nullptr);
};
