/*
 * Passes a selected y title to the command, demanding one only while the panel shows its y combo.
 */
#include "pretreat/OSCDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QSpinBox>

using namespace KVB::Interfaces;

OSCDialog::OSCDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("OSC"), QStringLiteral("Pretreat_GroupOSC.png"))
{
}

bool OSCDialog::checkY()
{
    // isVisibleTo() asks about the combo's state within the box, even while the box itself is off
    // screen.
    if (m_panel->mComboY->isVisibleTo(m_panel->mGroupBox) && m_panel->mComboY->currentText().isEmpty()) {
        QMessageBox::warning(this, tr("Warning!"), tr("Please Select Dependent Variable y First."), QMessageBox::Ok);
        return false;
    }
    return true;
}

void OSCDialog::calculate()
{
    if (!readyToCalculate())
        return;
    if (!checkY())
        return;
    m_panel->setParas();
    finishCalculation(runCommand(m_input, m_command, QStringList{m_panel->selectedYName()}));
}

void OSCDialog::selfDoWhenMatChanged()
{
    int n = 0;
    // 10 variables allow 1 to 9; n is overwritten with the sample count further down.
    if (countVariables(n))
        m_panel->mSpinLVs->setRange(1, n - 1);
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles)) {
        m_panel->mComboY->clear();
        for (const QString& t : titles)
            m_panel->mComboY->addItem(t);
    }
}

void OSCDialog::doThisAfterPressOK()
{
    if (m_list->count() == 0)
        return;
    // Checked before the base runs: calculate() would return at its own check without marking a
    // failure, and an earlier result could then be added.
    if (!checkY())
        return;
    PretreatBaseDialog::doThisAfterPressOK();
}
