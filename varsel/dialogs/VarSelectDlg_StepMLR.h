#pragma once

#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "varsel/dialogs/VarSelYOnlyDialogT.h"

// Variable selection by stepwise multiple linear regression. The method
// chooses its variables itself: the result is the table of the chosen ones,
// without a plot, and no variable can be forced in or out. The threshold is
// the significance level of the partial F tests.
class VarSelectDlg_StepMLR
    : public VarSelYOnlyDialogT<KVB::Interfaces::NodeCommandVarSelStepMLR, VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_StepMLR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);

    void on_computeBtn_clicked() override;
    void doWhenFixedParaChanged() override;
    void selfDoWhenMatChanged() override;
};
