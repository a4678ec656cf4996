#pragma once

#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "varsel/dialogs/VarSelSrVipDialogT.h"

// Variable selection by the selectivity ratio of an O-PLS-DA model.
class VarSelectDlg_SR_OPLSDA : public VarSelSrVipDialogT<KVB::Interfaces::NodeCommandVarSelSROPLSDA, false>
{
    Q_OBJECT
public:
    VarSelectDlg_SR_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                           QWidget* parent = nullptr);
};
