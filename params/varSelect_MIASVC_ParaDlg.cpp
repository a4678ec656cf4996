/*
 * Ties the SVC command to the MIA panel, passing false where the SVR dialog passes true.
 */
#include "params/varSelect_MIASVC_ParaDlg.h"

varSelect_MIASVC_ParaDlg::varSelect_MIASVC_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_MIA_SVC", {}, false)
{
}
