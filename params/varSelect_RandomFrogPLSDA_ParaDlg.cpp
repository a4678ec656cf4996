/*
 * Hands the Random Frog panel's narrowThreshold to the dialog template for the PLS-DA command.
 */
#include "params/varSelect_RandomFrogPLSDA_ParaDlg.h"

varSelect_RandomFrogPLSDA_ParaDlg::varSelect_RandomFrogPLSDA_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_Randomfrog_PLSDA", &VarSelRandomFrogPanel::narrowThreshold)
{
}
