/*
 * Edits segment size, gap size and derivative order, where the order decides which of the two
 * sizes has to be odd. Each value change is written to the command at once, but a size change is
 * announced only when that size is the one that must be odd and it is. When editing finishes,
 * EvenOrOdd() corrects an even size, and that correction runs through the same change slots.
 */
#include "params/PreDerivativeGapSegPropertyDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg;
using F = ParmTableFields::Field;

namespace {
// True puts the odd rule on the gap, false on the segment, so any order other than 1 and 3 falls
// to the segment.
bool segWantsOddGap(int order)
{
    return order == 1 || order == 3;
}
} // namespace

PreDerivativeGapSegPropertyDlg::PreDerivativeGapSegPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = PretreatPanelSupport::makeGroupBox(this, tr("Parameters Setting."));
    // Steps of 2 keep an odd size odd.
    m_fields.build(mGroupBox, ParmTableFields::FourColumns,
                   ParmTableFields::accessOf<NodeCommandPretreatDerivativeGapSeg>(),
                   {F::spin("Segment", tr("Segment Size")).stepped(2), F::spin("Gap", tr("Gap Size")).stepped(2),
                    F::spin("Order", tr("Derivative Order"))});
    // The indexes follow the field list above: 0 segment, 1 gap, 2 order. Reordering that list
    // means changing them here.
    mLabelSeg = m_fields.label(0);
    mSpinSeg = m_fields.spinBox(0);
    mLabelGap = m_fields.label(1);
    mSpinGap = m_fields.spinBox(1);
    mLabelOrder = m_fields.label(2);
    mSpinOrder = m_fields.spinBox(2);

    // Shown before the connections below, so the first fill is not taken for an edit.
    getParas();

    connect(mSpinSeg, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::on_mSpinSeg_Changed);
    connect(mSpinGap, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::on_mSpinGap_Changed);
    connect(mSpinOrder, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::onOrderEdited);
    connect(mSpinOrder, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
    connect(mSpinSeg, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
    connect(mSpinGap, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
}

void PreDerivativeGapSegPropertyDlg::getParas()
{
    m_fields.show(mCommandNode);
}

bool PreDerivativeGapSegPropertyDlg::writeCommand()
{
    return m_fields.write(mCommandNode);
}

void PreDerivativeGapSegPropertyDlg::setParas()
{
    writeCommand();
}

void PreDerivativeGapSegPropertyDlg::on_mSpinGap_Changed()
{
    // Stops only when there is a command and the write failed; without a command the parity test
    // still decides.
    if (!writeCommand() && mCommandNode)
        return;
    // With order 1 a gap of 5 is announced; a gap of 4 is written but not announced.
    if (segWantsOddGap(mSpinOrder->value()) && mSpinGap->value() % 2 == 1)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::on_mSpinSeg_Changed()
{
    if (!writeCommand() && mCommandNode)
        return;
    if (!segWantsOddGap(mSpinOrder->value()) && mSpinSeg->value() % 2 == 1)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::onOrderEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::EvenOrOdd()
{
    if (segWantsOddGap(mSpinOrder->value())) {
        mSpinGap->setToolTip(tr("now nGap must be odd"));
        mSpinSeg->setToolTip(QString());
        // With order 1 a gap of 6 becomes 5, and the change slot then writes and announces it. The
        // floor of 1 keeps a gap of 0 from turning into -1.
        if (mSpinGap->value() % 2 == 0)
            mSpinGap->setValue(std::max(mSpinGap->value() - 1, 1));
    } else {
        mSpinSeg->setToolTip(tr("now nSeg must be odd"));
        mSpinGap->setToolTip(QString());
        if (mSpinSeg->value() % 2 == 0)
            mSpinSeg->setValue(std::max(mSpinSeg->value() - 1, 1));
    }
}

void PreDerivativeGapSegPropertyDlg::setParaDefaultValue()
{
    if (!m_fields.showDefaults())
        return;
    writeCommand();
    emit paraChanged();
}
