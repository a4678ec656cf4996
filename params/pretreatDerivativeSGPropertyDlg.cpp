/*
 * Edits a Savitzky-Golay derivative command whose four values depend on each other: the windows
 * limit the polynomial order, which limits the derivative order. An edit runs through this chain
 * in that order with quiet range changes, then all values are written in one setParm call and read
 * back. The two flags record which limits are in force, so that getParas applies them from then
 * on.
 */
#include "params/pretreatDerivativeSGPropertyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "params/PretreatPanelSupport.h"
#include "params/WindowPanelLogic.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeSG;
using Command = NodeCommandPretreatDerivativeSG;
using S = PretreatPanelSupport;
using DerivativeSGWindows = WindowPanelLogic<pretreatDerivativeSGPropertyDlg, NodeCommandPretreatDerivativeSG>;

pretreatDerivativeSGPropertyDlg::pretreatDerivativeSGPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    QGridLayout* grid = DerivativeSGWindows::buildWindows(
        this, {tr("Parameters Setting."), tr("Window Size Synchronization"), tr("Left Window Size"), tr("Right Window Size")});
    mLabelPolyOrder = new QLabel(tr("Polynomial Order"), mGroupBox);
    mSpinPolyOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelPolyOrder, 2, 0);
    grid->addWidget(mSpinPolyOrder, 2, 1);
    mLabelDerivOrder = new QLabel(tr("Derivative Order"), mGroupBox);
    mSpinDerivOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelDerivOrder, 2, 2);
    grid->addWidget(mSpinDerivOrder, 2, 3);

    const auto& table = NodeCommandPretreatDerivativeSG::table();
    // These calls set the starting ranges. The later limits replace only the maximum and keep the
    // minimum set here.
    S::setDeclaredRange(mSpinPolyOrder, table, "PolyOrder");
    S::setDeclaredRange(mSpinDerivOrder, table, "DerivOrder");

    // Both limit flags are still false, so the stored orders are shown within the declared ranges.
    // No edit slot is connected yet, so nothing is written.
    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatDerivativeSGPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatDerivativeSGPropertyDlg::onValueEdited);
    connect(mSpinPolyOrder, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatDerivativeSGPropertyDlg::onValueEdited);
    connect(mSpinDerivOrder, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatDerivativeSGPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &pretreatDerivativeSGPropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

int pretreatDerivativeSGPropertyDlg::derivOrderLimit(int polyOrder)
{
    // A command limit of 5 becomes 3, while a limit of 2 stays 2.
    return std::min(Command::maxDerivOrder(polyOrder), 3);
}

void pretreatDerivativeSGPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeSG*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinLeftWnd, cmd->getLeftWnd());
    S::setQuietly(mSpinRightWnd, cmd->getRightWnd());
    // Limits in force never hide what the command holds.
    if (m_polyLimited)
        S::setRangeQuietly(mSpinPolyOrder, mSpinPolyOrder->minimum(),
                           std::max(Command::maxPolyOrder(cmd->getLeftWnd(), cmd->getRightWnd()), cmd->getPolyOrder()));
    // Set after the range, because a spin box clamps a value to its current range. With windows 2
    // and 2 the limit is 3, but a stored order of 5 raises the maximum to 5 and is shown
    // unchanged.
    S::setQuietly(mSpinPolyOrder, cmd->getPolyOrder());
    if (m_derivLimited)
        S::setRangeQuietly(mSpinDerivOrder, mSpinDerivOrder->minimum(),
                           std::max(derivOrderLimit(cmd->getPolyOrder()), cmd->getDerivOrder()));
    S::setQuietly(mSpinDerivOrder, cmd->getDerivOrder());
}

bool pretreatDerivativeSGPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeSG*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinLeftWnd->value(), mSpinRightWnd->value(), mSpinPolyOrder->value(),
                                    mSpinDerivOrder->value());
    // Also runs after a refusal, so the boxes return to what the command holds.
    getParas();
    return taken;
}

void pretreatDerivativeSGPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatDerivativeSGPropertyDlg::synchronizeWndSizeSlot()
{
    DerivativeSGWindows::follow(this, sender());
}

void pretreatDerivativeSGPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!DerivativeSGWindows::takeLeftOnCheck(this))
        return;
    // The right window may have changed, so the order limits are renewed before the values are
    // written.
    doWhenParaWndSizeChanged();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatDerivativeSGPropertyDlg::doWhenParaWndSizeChanged()
{
    m_polyLimited = true;
    // Shrinking the range can lower the order without a signal, so the change is found by
    // comparison. With windows 1 and 2 the maximum is 2: an order of 4 drops to 2, and the
    // derivative limit has to follow.
    const int before = mSpinPolyOrder->value();
    S::setRangeQuietly(mSpinPolyOrder, mSpinPolyOrder->minimum(),
                       Command::maxPolyOrder(mSpinLeftWnd->value(), mSpinRightWnd->value()));
    if (mSpinPolyOrder->value() != before)
        doWhenParaDegreeChanged();
}

void pretreatDerivativeSGPropertyDlg::doWhenParaDegreeChanged()
{
    m_derivLimited = true;
    S::setRangeQuietly(mSpinDerivOrder, mSpinDerivOrder->minimum(), derivOrderLimit(mSpinPolyOrder->value()));
}

void pretreatDerivativeSGPropertyDlg::onValueEdited()
{
    // The panel's own couplings first, then one write.
    const QObject* from = sender();
    if (from == mSpinLeftWnd || from == mSpinRightWnd) {
        // Must come before the limit is computed. With synchronisation on and the left window
        // going from 3 to 5, the limit is 5 + 5 - 1 = 9; with the old right size it would be 7.
        // sender() still names the edited box in this direct call.
        synchronizeWndSizeSlot();
        doWhenParaWndSizeChanged();
    } else if (from == mSpinPolyOrder) {
        doWhenParaDegreeChanged();
    }
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatDerivativeSGPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatDerivativeSG::defaultRecord();
    if (!rec)
        return;
    // From here the order is windows, polynomial limit, polynomial order, derivative limit,
    // derivative order. Each limit must be renewed before its value is set, or a default above the
    // old maximum would be clamped.
    DerivativeSGWindows::showStoredWindows(this, rec->getLeftWnd(), rec->getRightWnd());
    doWhenParaWndSizeChanged();
    S::setQuietly(mSpinPolyOrder, rec->getPolyOrder());
    doWhenParaDegreeChanged();
    S::setQuietly(mSpinDerivOrder, rec->getDerivOrder());
    writeCommand();
    // Emitted whatever writeCommand returns, unlike after a user edit.
    emit paraChanged();
}
