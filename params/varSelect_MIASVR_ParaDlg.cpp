/*
 * Ties the SVR command to the MIA panel, passing true where the SVC dialog passes false.
 */
#include "params/varSelect_MIASVR_ParaDlg.h"

varSelect_MIASVR_ParaDlg::varSelect_MIASVR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_MIA_SVR", {}, true)
{
}
