/*
 * Opens the shared MC-UVE panel for PLS, with PLS algorithms.
 */
#include "params/varSelect_MCUVE_PLS_ParaDlg.h"

varSelect_MCUVE_PLS_ParaDlg::varSelect_MCUVE_PLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PLS_MCUVE", {}, true)
{
}
