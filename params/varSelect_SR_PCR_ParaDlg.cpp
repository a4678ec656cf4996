/*
 * Puts the shared single-model panel behind the PCR selectivity ratio command, with no threshold
 * hook.
 */
#include "params/varSelect_SR_PCR_ParaDlg.h"

varSelect_SR_PCR_ParaDlg::varSelect_SR_PCR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_SR_PCR", {})
{
}
