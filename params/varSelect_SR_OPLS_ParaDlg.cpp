/*
 * Puts the shared single-model panel behind the O-PLS selectivity ratio command, with no threshold
 * hook.
 */
#include "params/varSelect_SR_OPLS_ParaDlg.h"

varSelect_SR_OPLS_ParaDlg::varSelect_SR_OPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_SR_OPLS", {})
{
}
