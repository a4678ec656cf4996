#pragma once

#include "nodes/varsel/NodeCommandVarSelSROPLSDA.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the selectivity ratio of an O-PLS-DA model.
class varSelect_SR_OPLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelSROPLSDA, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_SR_OPLSDA_ParaDlg(QObject* command);
};
