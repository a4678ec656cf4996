#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the VIP of an O-PLS model.
class varSelect_VIP_OPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelVIPOPLS, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_VIP_OPLS_ParaDlg(QObject* command);
};
