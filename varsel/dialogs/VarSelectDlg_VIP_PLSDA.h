#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the VIP of a PLS-DA model.
class VarSelectDlg_VIP_PLSDA : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelVIPPLSDA, false>
{
    Q_OBJECT
public:
    VarSelectDlg_VIP_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                           QWidget* parent = nullptr);
};
