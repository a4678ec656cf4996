#pragma once

#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "params/VarSelMovingWindowPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of moving-window PLS.
class varSelect_MWPLS_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelMWPLS, VarSelMovingWindowPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MWPLS_ParaDlg(QObject* command);
};
