#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the VIP of an O-PLS-DA model.
class VarSelectDlg_VIP_OPLSDA : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelVIPOPLSDA, false>
{
    Q_OBJECT
public:
    VarSelectDlg_VIP_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                            QWidget* parent = nullptr);
};
