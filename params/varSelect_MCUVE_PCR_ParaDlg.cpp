/*
 * Opens the shared MC-UVE panel for PCR; false selects its algorithms.
 */
#include "params/varSelect_MCUVE_PCR_ParaDlg.h"

varSelect_MCUVE_PCR_ParaDlg::varSelect_MCUVE_PCR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_PCR_MCUVE", {}, false)
{
}
