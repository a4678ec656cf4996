#pragma once

#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the selectivity ratio of an O-PLS model.
class VarSelectDlg_SR_OPLS : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelSROPLS, true>
{
    Q_OBJECT
public:
    VarSelectDlg_SR_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
};
