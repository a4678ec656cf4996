/*
 * Needs no method panel and no threshold hook, only the unweighted loading weights command.
 */
#include "params/varSelect_UnweightedW_ParaDlg.h"

varSelect_UnweightedW_ParaDlg::varSelect_UnweightedW_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_UnweightedW", {})
{
}
