/*
 * Hands the shared selection dialog its command and default-record name, with no method panel.
 */
#include "params/varSelect_FisherCoeff_ParaDlg.h"

varSelect_FisherCoeff_ParaDlg::varSelect_FisherCoeff_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_FisherCoefficient", {})
{
}
