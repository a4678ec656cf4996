#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPLS.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the selectivity ratio of a PLS model.
class varSelect_SR_PLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelSRPLS, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_SR_PLS_ParaDlg(QObject* command);
};
