/*
 * Puts the shared single-model panel behind the PLS-DA VIP command, with no threshold hook.
 */
#include "params/varSelect_VIP_PLSDA_ParaDlg.h"

varSelect_VIP_PLSDA_ParaDlg::varSelect_VIP_PLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_VIP_PLSDA", {})
{
}
