#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the VIP of a PLS model.
class varSelect_VIP_PLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelVIPPLS, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_VIP_PLS_ParaDlg(QObject* command);
};
