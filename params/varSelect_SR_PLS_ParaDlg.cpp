/*
 * Puts the shared single-model panel behind the PLS selectivity ratio command, with no threshold
 * hook.
 */
#include "params/varSelect_SR_PLS_ParaDlg.h"

varSelect_SR_PLS_ParaDlg::varSelect_SR_PLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_SR_PLS", {})
{
}
