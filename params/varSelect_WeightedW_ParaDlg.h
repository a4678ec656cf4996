#pragma once

#include "nodes/varsel/NodeCommandVarSelWeightedW.h"
#include "params/VarSelNoPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by weighted loading weights: the common values only.
class varSelect_WeightedW_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelWeightedW, VarSelNoPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_WeightedW_ParaDlg(QObject* command);
};
