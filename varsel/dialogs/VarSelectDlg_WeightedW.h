#pragma once

#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "varsel/dialogs/VarSelLoadingDialogT.h"

// Variable selection by the weighted loadings of a PLS model.
class VarSelectDlg_WeightedW : public VarSelLoadingDialogT<KVB::Interfaces::NodeCommandVarSelWeightedW, false>
{
    Q_OBJECT
public:
    VarSelectDlg_WeightedW(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                           QWidget* parent = nullptr);
};
