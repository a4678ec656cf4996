#pragma once

#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the S-plot of an O-PLS-DA model.
class varSelect_OplsDASPlot_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOplsDASPlot, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_OplsDASPlot_ParaDlg(QObject* command);
};
