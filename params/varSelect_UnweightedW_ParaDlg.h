#pragma once

#include "nodes/varsel/NodeCommandVarSelUnweightedW.h"
#include "params/VarSelNoPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by unweighted loading weights: the common values only.
class varSelect_UnweightedW_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelUnweightedW, VarSelNoPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_UnweightedW_ParaDlg(QObject* command);
};
