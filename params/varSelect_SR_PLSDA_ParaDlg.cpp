/*
 * Puts the shared single-model panel behind the PLS-DA selectivity ratio command, with no
 * threshold hook.
 */
#include "params/varSelect_SR_PLSDA_ParaDlg.h"

varSelect_SR_PLSDA_ParaDlg::varSelect_SR_PLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_SR_PLSDA", {})
{
}
