#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the VIP of a PCR model.
class varSelect_VIP_PCR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelVIPPCR, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_VIP_PCR_ParaDlg(QObject* command);
};
