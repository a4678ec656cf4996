#pragma once

#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the selectivity ratio of a PLS-DA model.
class varSelect_SR_PLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelSRPLSDA, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_SR_PLSDA_ParaDlg(QObject* command);
};
