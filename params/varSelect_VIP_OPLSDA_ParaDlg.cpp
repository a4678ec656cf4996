/*
 * Puts the shared single-model panel behind the O-PLS-DA VIP command, with no threshold hook.
 */
#include "params/varSelect_VIP_OPLSDA_ParaDlg.h"

varSelect_VIP_OPLSDA_ParaDlg::varSelect_VIP_OPLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_VIP_OPLSDA", {})
{
}
