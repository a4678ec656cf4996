#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "params/varSelect_UVE_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by UVE with O-PLS-DA models.
class varSelect_UVE_OPLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOPLSDAUVE, varSelect_UVE_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UVE_OPLSDA_ParaDlg(QObject* command);
};
