#pragma once

#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "varsel/dialogs/VarSelLoadingDialogT.h"

// Variable selection by the Fisher ratio of the classes.
class VarSelectDlg_FisherCoefficient : public VarSelLoadingDialogT<KVB::Interfaces::NodeCommandVarSelFisherCoeff, true>
{
    Q_OBJECT
public:
    VarSelectDlg_FisherCoefficient(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                   QWidget* parent = nullptr);
};
