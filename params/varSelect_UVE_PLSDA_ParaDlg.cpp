/*
 * Asks the UVE panel for the PLS algorithm list on behalf of the PLS-DA command.
 */
#include "params/varSelect_UVE_PLSDA_ParaDlg.h"

varSelect_UVE_PLSDA_ParaDlg::varSelect_UVE_PLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PLSDA_UVE", {}, true)
{
}
