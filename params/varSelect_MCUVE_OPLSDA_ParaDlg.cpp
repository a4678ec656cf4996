/*
 * Opens the shared MC-UVE panel for O-PLS-DA, with PLS algorithms.
 */
#include "params/varSelect_MCUVE_OPLSDA_ParaDlg.h"

varSelect_MCUVE_OPLSDA_ParaDlg::varSelect_MCUVE_OPLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_OPLSDA_MCUVE", {}, true)
{
}
