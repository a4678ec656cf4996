#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the VIP of an O-PLS model.
class VarSelectDlg_VIP_OPLS : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelVIPOPLS, true>
{
    Q_OBJECT
public:
    VarSelectDlg_VIP_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
};
