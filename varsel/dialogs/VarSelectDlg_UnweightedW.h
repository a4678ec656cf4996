#pragma once

#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "varsel/dialogs/VarSelLoadingDialogT.h"

// Variable selection by the unweighted loadings of a PLS model.
class VarSelectDlg_UnweightedW : public VarSelLoadingDialogT<KVB::Interfaces::NodeCommandVarSelUnweightedW, true>
{
    Q_OBJECT
public:
    VarSelectDlg_UnweightedW(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                             QWidget* parent = nullptr);
};
