#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the selectivity ratio of a PLS model.
class VarSelectDlg_SR_PLS : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelSRPLS, true>
{
    Q_OBJECT
public:
    VarSelectDlg_SR_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                        QWidget* parent = nullptr);
};
