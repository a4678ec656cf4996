#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the VIP of a PLS model.
class VarSelectDlg_VIP_PLS : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelVIPPLS, true>
{
    Q_OBJECT
public:
    VarSelectDlg_VIP_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
};
