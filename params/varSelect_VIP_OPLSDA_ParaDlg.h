#pragma once

#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the VIP of an O-PLS-DA model.
class varSelect_VIP_OPLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelVIPOPLSDA, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_VIP_OPLSDA_ParaDlg(QObject* command);
};
