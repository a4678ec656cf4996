#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "params/varSelect_MCUVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by MC-UVE with PLS models.
class varSelect_MCUVE_PLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPLSMCUVE, varSelect_MCUVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MCUVE_PLS_ParaDlg(QObject* command);
};
