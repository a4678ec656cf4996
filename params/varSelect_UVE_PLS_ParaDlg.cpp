/*
 * Asks the UVE panel for the PLS algorithm list on behalf of the PLS command.
 */
#include "params/varSelect_UVE_PLS_ParaDlg.h"

varSelect_UVE_PLS_ParaDlg::varSelect_UVE_PLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PLS_UVE", {}, true)
{
}
