#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the VIP of a PCR model.
class VarSelectDlg_VIP_PCR : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelVIPPCR, true>
{
    Q_OBJECT
public:
    VarSelectDlg_VIP_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
};
