/*
 * Needs no method panel and no threshold hook, only the weighted loading weights command.
 */
#include "params/varSelect_WeightedW_ParaDlg.h"

varSelect_WeightedW_ParaDlg::varSelect_WeightedW_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_WeightedW", {})
{
}
