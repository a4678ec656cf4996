#pragma once

#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "params/varSelect_MCUVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by MC-UVE with PCR models (the PCR algorithm list).
class varSelect_MCUVE_PCR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPCRMCUVE, varSelect_MCUVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MCUVE_PCR_ParaDlg(QObject* command);
};
