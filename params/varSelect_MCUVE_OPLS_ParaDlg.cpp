/*
 * Opens the shared MC-UVE panel for O-PLS, with PLS algorithms.
 */
#include "params/varSelect_MCUVE_OPLS_ParaDlg.h"

varSelect_MCUVE_OPLS_ParaDlg::varSelect_MCUVE_OPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_OPLS_MCUVE", {}, true)
{
}
