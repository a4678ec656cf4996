#pragma once

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "params/VarSelRandomFrogPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of Random Frog with PLS models; the threshold is a selection probability
// (0 to 1).
class varSelect_RandomFrogPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelRandomfrogPLS, VarSelRandomFrogPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_RandomFrogPLS_ParaDlg(QObject* command);
};
