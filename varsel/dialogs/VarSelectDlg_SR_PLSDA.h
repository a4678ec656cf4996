#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the selectivity ratio of a PLS-DA model.
class VarSelectDlg_SR_PLSDA : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelSRPLSDA, false>
{
    Q_OBJECT
public:
    VarSelectDlg_SR_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
};
