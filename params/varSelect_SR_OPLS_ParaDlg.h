#pragma once

#include "nodes/varsel/NodeCommandVarSelSROPLS.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the selectivity ratio of an O-PLS model.
class varSelect_SR_OPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelSROPLS, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_SR_OPLS_ParaDlg(QObject* command);
};
