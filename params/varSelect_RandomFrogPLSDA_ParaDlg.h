#pragma once

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "params/VarSelRandomFrogPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of Random Frog with PLS-DA models; the threshold is a selection probability
// (0 to 1).
class varSelect_RandomFrogPLSDA_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelRandomfrogPLSDA, VarSelRandomFrogPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_RandomFrogPLSDA_ParaDlg(QObject* command);
};
