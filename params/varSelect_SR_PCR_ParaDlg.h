#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPCR.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the selectivity ratio of a PCR model.
class varSelect_SR_PCR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelSRPCR, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_SR_PCR_ParaDlg(QObject* command);
};
