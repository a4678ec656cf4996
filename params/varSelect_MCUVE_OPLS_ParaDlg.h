#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "params/varSelect_MCUVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by MC-UVE with O-PLS models.
class varSelect_MCUVE_OPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOPLSMCUVE, varSelect_MCUVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MCUVE_OPLS_ParaDlg(QObject* command);
};
