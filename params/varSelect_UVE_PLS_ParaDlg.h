#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "params/varSelect_UVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by UVE with PLS models.
class varSelect_UVE_PLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelPLSUVE, varSelect_UVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UVE_PLS_ParaDlg(QObject* command);
};
