#pragma once

#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "params/VarSelMiaPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of margin influence analysis with support vector regression.
class varSelect_MIASVR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelMIA4SVR, VarSelMiaPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MIASVR_ParaDlg(QObject* command);
};
