#pragma once

#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "params/varSelect_SRandVIP_BaseParaDlg.h"
#include "params/VarSelParaDlgT.h"

// The parameters of selection by the S-plot of an O-PLS model.
class varSelect_OplsSPlot_ParaDlg : public VarSelParaDlgT<KVB::Interfaces::NodeCommandVarSelOplsSPlot, varSelect_SRandVIP_BaseParaDlg>
{
    Q_OBJECT
public:
    // command: the edited command, or null for the stored defaults.
    explicit varSelect_OplsSPlot_ParaDlg(QObject* command);
};
