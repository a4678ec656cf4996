/*
 * Asks the UVE panel for the PLS algorithm list on behalf of the O-PLS-DA command.
 */
#include "params/varSelect_UVE_OPLSDA_ParaDlg.h"

varSelect_UVE_OPLSDA_ParaDlg::varSelect_UVE_OPLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_OPLSDA_UVE", {}, true)
{
}
