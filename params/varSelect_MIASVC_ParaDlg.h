#pragma once

#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "params/VarSelMiaPanel.h"
#include "params/VarSelParaDlgT.h"

// The parameters of margin influence analysis with support vector classification.
class varSelect_MIASVC_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelMIA4SVC, VarSelMiaPanel>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_MIASVC_ParaDlg(QObject* command);
};
