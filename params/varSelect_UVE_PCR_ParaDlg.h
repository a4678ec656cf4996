#pragma once

#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "params/varSelect_UVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by UVE with PCR models (the PCR algorithm list).
class varSelect_UVE_PCR_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPCRUVE, varSelect_UVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UVE_PCR_ParaDlg(QObject* command);
};
