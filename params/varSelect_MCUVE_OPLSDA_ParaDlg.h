#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "params/varSelect_MCUVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by MC-UVE with O-PLS-DA models.
class varSelect_MCUVE_OPLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOPLSDAMCUVE, varSelect_MCUVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MCUVE_OPLSDA_ParaDlg(QObject* command);
};
