#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "params/varSelect_UVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by UVE with O-PLS models.
class varSelect_UVE_OPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOPLSUVE, varSelect_UVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UVE_OPLS_ParaDlg(QObject* command);
};
