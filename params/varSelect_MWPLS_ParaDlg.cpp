/*
 * Joins the moving-window panel to the MWPLS command, with an empty threshold hook.
 */
#include "params/varSelect_MWPLS_ParaDlg.h"

varSelect_MWPLS_ParaDlg::varSelect_MWPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_MWPLS", {})
{
}
