#include "params/varSelect_StepMLR_ParaDlg.h"

#include <QDoubleSpinBox>

#include "params/VarSelParaFields.h"

void varSelect_StepMLR_ParaDlg::narrowThreshold(basicParaDlg* dlg)
{
    // A significance level: 0.01 to 0.99, set before the dialog fills, so a
    // stored level outside it is shown flagged rather than clamped.
    VarSelParaFields::setRange(dlg->thresholdSpinBox, 0.01, 0.99);
    dlg->thresholdSpinBox->setSingleStep(0.01);
}

varSelect_StepMLR_ParaDlg::varSelect_StepMLR_ParaDlg(QObject* command)
    : VarSelParaDlgT(command, "CommandVarSel_StepMLR", &varSelect_StepMLR_ParaDlg::narrowThreshold)
{
}
