#include "varsel/dialogs/VarSelectDlg_StepMLR.h"

#include <QLineEdit>
#include <QPushButton>

VarSelectDlg_StepMLR::VarSelectDlg_StepMLR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                           QWidget* parent)
    : VarSelYOnlyDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_StepMLR.png"),
                         QStringLiteral("CommandVarSel_StepMLR"))
{
    setWindowTitle(tr("Stepwise MLR Method for Variable Selection"));
    dropValueColumn();
    layoutResultArea(false, true);
    finishConstruction(0.01, 0.99, 0.01);
}

void VarSelectDlg_StepMLR::on_computeBtn_clicked()
{
    if (runSelection([this] { writeFixedParameters(m_command); }) != 0)
        return;
    secondResult = true;
    fillResultTableNoValue(m_command);
}

// The rows stay those of the last run; the new values take effect when the
// command is applied or run again.
void VarSelectDlg_StepMLR::doWhenFixedParaChanged()
{
    if (!secondResult)
        return;
    writeFixedParameters(m_command);
    fillResultTableNoValue(m_command);
}

// New data: every variable may be kept; nothing can be forced.
void VarSelectDlg_StepMLR::selfDoWhenMatChanged()
{
    int p = 0;
    if (getVariableCount(p)) {
        maxVarNumSpinBox->setRange(1, std::max(1, p));
        maxVarNumSpinBox->setValue(p);
    }
    for (QWidget* w : {static_cast<QWidget*>(includeLineEdit), static_cast<QWidget*>(excludeLineEdit),
                       static_cast<QWidget*>(includeSelectBtn), static_cast<QWidget*>(excludeSelectBtn)})
        w->setEnabled(false);
}
