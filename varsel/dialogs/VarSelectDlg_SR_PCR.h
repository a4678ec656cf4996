#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the selectivity ratio of a PCR model.
class VarSelectDlg_SR_PCR : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelSRPCR, true>
{
    Q_OBJECT
public:
    VarSelectDlg_SR_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                        QWidget* parent = nullptr);
};
