/*
 * Puts the shared single-model panel behind the PCR VIP command, with no threshold hook.
 */
#include "params/varSelect_VIP_PCR_ParaDlg.h"

varSelect_VIP_PCR_ParaDlg::varSelect_VIP_PCR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_VIP_PCR", {})
{
}
