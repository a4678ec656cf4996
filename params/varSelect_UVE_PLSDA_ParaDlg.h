#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "params/varSelect_UVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by UVE with PLS-DA models.
class varSelect_UVE_PLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPLSDAUVE, varSelect_UVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UVE_PLSDA_ParaDlg(QObject* command);
};
