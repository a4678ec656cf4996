/*
 * Hands the Random Frog panel's narrowThreshold to the dialog template for the PLS command.
 */
#include "params/varSelect_RandomFrogPLS_ParaDlg.h"

varSelect_RandomFrogPLS_ParaDlg::varSelect_RandomFrogPLS_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_Randomfrog_PLS", &VarSelRandomFrogPanel::narrowThreshold)
{
}
