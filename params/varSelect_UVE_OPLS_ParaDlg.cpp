/*
 * Asks the UVE panel for the PLS algorithm list on behalf of the O-PLS command.
 */
#include "params/varSelect_UVE_OPLS_ParaDlg.h"

varSelect_UVE_OPLS_ParaDlg::varSelect_UVE_OPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_OPLS_UVE", {}, true)
{
}
