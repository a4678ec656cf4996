/*
 * Reuses the shared single-model panel for the O-PLS S-plot command; the threshold hook is empty.
 */
#include "params/varSelect_OplsSPlot_ParaDlg.h"

varSelect_OplsSPlot_ParaDlg::varSelect_OplsSPlot_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_Splot_OPLS", {})
{
}
