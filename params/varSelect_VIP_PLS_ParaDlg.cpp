/*
 * Puts the shared single-model panel behind the PLS VIP command, with no threshold hook.
 */
#include "params/varSelect_VIP_PLS_ParaDlg.h"

varSelect_VIP_PLS_ParaDlg::varSelect_VIP_PLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_VIP_PLS", {})
{
}
