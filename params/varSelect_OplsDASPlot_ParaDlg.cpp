/*
 * Reuses the shared single-model panel for the O-PLS-DA S-plot command; the threshold hook is
 * empty.
 */
#include "params/varSelect_OplsDASPlot_ParaDlg.h"

varSelect_OplsDASPlot_ParaDlg::varSelect_OplsDASPlot_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_Splot_OPLSDA", {})
{
}
