/*
 * Shows gap size and derivative order, writes each change to the command and keeps the gap odd
 * where the order needs it. Edits pass through writeCommand first and are announced with
 * paraChanged afterwards. The parity is corrected only when editing finishes, so an even number
 * may stand in the box while someone is typing.
 */
#include "params/preDerivativeGapPropertyDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeGap;
using F = ParmTableFields::Field;

namespace {
bool gapWantsOddGap(int order)
{
    return order == 1 || order == 3;
}
} // namespace

preDerivativeGapPropertyDlg::preDerivativeGapPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = PretreatPanelSupport::makeGroupBox(this, tr("Parameters Setting."));
    // Steps of 2 keep an odd gap odd.
    m_fields.build(mGroupBox, ParmTableFields::FourColumns, ParmTableFields::accessOf<NodeCommandPretreatDerivativeGap>(),
                   {F::spin("Gap", tr("Gap Size")).stepped(2), F::spin("Order", tr("Derivative Order"))});
    mLabelNGap = m_fields.label(0);
    mSpinNGap = m_fields.spinBox(0);
    mLabelOrder = m_fields.label(1);
    mSpinOrder = m_fields.spinBox(1);

    // Filled before the connections are made, so that the first values do not reach the slots.
    getParas();

    connect(mSpinNGap, qOverload<int>(&QSpinBox::valueChanged), this, &preDerivativeGapPropertyDlg::on_mSpinNGap_Changed);
    connect(mSpinOrder, qOverload<int>(&QSpinBox::valueChanged), this, &preDerivativeGapPropertyDlg::onOrderEdited);
    connect(mSpinNGap, &QSpinBox::editingFinished, this, &preDerivativeGapPropertyDlg::EvenOrOdd);
    connect(mSpinOrder, &QSpinBox::editingFinished, this, &preDerivativeGapPropertyDlg::EvenOrOdd);
}

void preDerivativeGapPropertyDlg::getParas()
{
    m_fields.show(mCommandNode);
}

bool preDerivativeGapPropertyDlg::writeCommand()
{
    return m_fields.write(mCommandNode);
}

void preDerivativeGapPropertyDlg::setParas()
{
    writeCommand();
}

void preDerivativeGapPropertyDlg::on_mSpinNGap_Changed()
{
    const bool taken = writeCommand();
    // A write that the command does not take ends here; without a command the change is still
    // announced.
    if (!taken && mCommandNode)
        return;
    if (!(gapWantsOddGap(mSpinOrder->value()) && mSpinNGap->value() % 2 == 0))
        emit paraChanged();
}

void preDerivativeGapPropertyDlg::onOrderEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preDerivativeGapPropertyDlg::EvenOrOdd()
{
    if (gapWantsOddGap(mSpinOrder->value())) {
        mSpinNGap->setToolTip(tr("nGap must be odd"));
        // Lowers 4 to 3, and 0 to 1 through the lower bound. setValue runs on_mSpinNGap_Changed,
        // which writes the odd gap and announces it.
        if (mSpinNGap->value() % 2 == 0)
            mSpinNGap->setValue(std::max(mSpinNGap->value() - 1, 1));
    } else {
        mSpinNGap->setToolTip(QString());
    }
}

void preDerivativeGapPropertyDlg::setParaDefaultValue()
{
    if (!m_fields.showDefaults())
        return;
    // Written before the signal, so that listeners read the new values from the command.
    writeCommand();
    emit paraChanged();
}
