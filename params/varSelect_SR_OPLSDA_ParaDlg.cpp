/*
 * Puts the shared single-model panel behind the O-PLS-DA selectivity ratio command, with no
 * threshold hook.
 */
#include "params/varSelect_SR_OPLSDA_ParaDlg.h"

varSelect_SR_OPLSDA_ParaDlg::varSelect_SR_OPLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_SR_OPLSDA", {})
{
}
