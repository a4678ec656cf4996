/*
 * Runs airPLS either as an ordinary pretreatment or as a step that only collects parameters.
 * setManualOperationMode chooses the second, and m_manual then decides what OK does.
 */
#include "pretreat/BaseLineRemove_airPLSDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

using namespace KVB::Interfaces;

BaseLineRemove_airPLSDialog::BaseLineRemove_airPLSDialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : PanelPretreatDialog(m, p, parent, tr("airPLS Method for Baseline Correction"), QStringLiteral("Pretreat_AirPLS.png"))
{
}

void BaseLineRemove_airPLSDialog::setManualOperationMode()
{
    m_manual = true;
    setWindowTitle(tr("airPLS with Manual Operation for Baseline Correction"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Next Step"));
}

void BaseLineRemove_airPLSDialog::doThisAfterPressOK()
{
    if (!m_manual) {
        PretreatBaseDialog::doThisAfterPressOK();
        return;
    }
    // Manual mode only closes the dialog as accepted, leaving the next step to the caller.
    accept();
}

