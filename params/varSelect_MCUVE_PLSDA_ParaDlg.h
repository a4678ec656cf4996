#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "params/varSelect_MCUVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by MC-UVE with PLS-DA models.
class varSelect_MCUVE_PLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE, varSelect_MCUVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MCUVE_PLSDA_ParaDlg(QObject* command);
};
