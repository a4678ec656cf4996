#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the VIP of a PLS-DA model.
class varSelect_VIP_PLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelVIPPLSDA, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_VIP_PLSDA_ParaDlg(QObject* command);
};
