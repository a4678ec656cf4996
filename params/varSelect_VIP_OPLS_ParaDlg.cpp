/*
 * Puts the shared single-model panel behind the O-PLS VIP command, with no threshold hook.
 */
#include "params/varSelect_VIP_OPLS_ParaDlg.h"

varSelect_VIP_OPLS_ParaDlg::varSelect_VIP_OPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_VIP_OPLS", {})
{
}
