/*
 * Opens the shared MC-UVE panel for PLS-DA, with PLS algorithms.
 */
#include "params/varSelect_MCUVE_PLSDA_ParaDlg.h"

varSelect_MCUVE_PLSDA_ParaDlg::varSelect_MCUVE_PLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PLSDA_MCUVE", {}, true)
{
}
