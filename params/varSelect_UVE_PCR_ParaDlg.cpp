/*
 * Passes false so that the UVE panel offers the PCR algorithm list.
 */
#include "params/varSelect_UVE_PCR_ParaDlg.h"

varSelect_UVE_PCR_ParaDlg::varSelect_UVE_PCR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PCR_UVE", {}, false)
{
}
