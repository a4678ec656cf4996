#pragma once

#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "params/VarSelNoPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by Fisher ratio: the common values only.
class varSelect_FisherCoeff_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelFisherCoeff, VarSelNoPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_FisherCoeff_ParaDlg(QObject* command);
};
