#pragma once

#include "nodes/varsel/NodeCommandVarSelStepMLR.h"
#include "params/VarSelNoPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of stepwise MLR: the common values only, the threshold being the significance level of the partial F test (0.01 to 0.99).
class varSelect_StepMLR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelStepMLR, VarSelNoPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_StepMLR_ParaDlg(QObject* command);

private:
    static void narrowThreshold(basicParaDlg* dlg);
};
