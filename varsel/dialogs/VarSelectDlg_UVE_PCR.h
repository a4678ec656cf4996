#pragma once

#include "varsel/dialogs/UveMethod.h"

// UVE with PCR models, on data chosen from the project tree.
class VarSelectDlg_UVE_PCR : public UveMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_UVE_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                      QWidget* parent = nullptr);
};
