/*
 * Edits the two windows and the polynomial order of the command, where the windows limit the
 * order. A window edit first updates the other window if they are coupled, then the order's
 * maximum, and only then writes all three values in one call. Each write reads the command back
 * into the widgets. Once a window edit, a synchronization or the defaults have set the limit,
 * later reads keep it up to date.
 */
#include "params/PreSmoothingSGPropertyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "params/PretreatPanelSupport.h"
#include "params/WindowPanelLogic.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingSG;
using S = PretreatPanelSupport;
using SmoothingSGWindows = WindowPanelLogic<PreSmoothingSGPropertyDlg, NodeCommandPretreatSmoothingSG>;

PreSmoothingSGPropertyDlg::PreSmoothingSGPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    QGridLayout* grid = SmoothingSGWindows::buildWindows(
        this, {tr("Parameters Setting."), tr("Window Size Synchronization"), tr("Left Window Size"), tr("Right Window Size")});
    mLabelPolyOrder = new QLabel(tr("Polynomial Order"), mGroupBox);
    mSpinPolyOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelPolyOrder, 2, 0);
    grid->addWidget(mSpinPolyOrder, 2, 1);

    const auto& table = NodeCommandPretreatSmoothingSG::table();
    // The declared minimum stays in force: later limits move only the maximum.
    S::setDeclaredRange(mSpinPolyOrder, table, "PolyOrder");

    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingSGPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingSGPropertyDlg::onValueEdited);
    connect(mSpinPolyOrder, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingSGPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &PreSmoothingSGPropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

void PreSmoothingSGPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingSG*>(mCommandNode);
    // No command, or one of another type, leaves the widgets untouched.
    if (!cmd)
        return;
    S::setQuietly(mSpinLeftWnd, cmd->getLeftWnd());
    S::setQuietly(mSpinRightWnd, cmd->getRightWnd());
    // Limits in force never hide what the command holds.
    if (m_polyLimited)
        S::setRangeQuietly(mSpinPolyOrder, mSpinPolyOrder->minimum(),
                           std::max(NodeCommandPretreatSmoothingSG::maxPolyOrder(cmd->getLeftWnd(), cmd->getRightWnd()),
                                    cmd->getPolyOrder()));
    // Comes after the range, since a spin box clamps to it: if the windows allow 4 and the command
    // holds 6, the maximum was raised to 6 and the 6 is shown unchanged.
    S::setQuietly(mSpinPolyOrder, cmd->getPolyOrder());
}

bool PreSmoothingSGPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingSG*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinLeftWnd->value(), mSpinRightWnd->value(), mSpinPolyOrder->value());
    getParas();
    return taken;
}

void PreSmoothingSGPropertyDlg::setParas()
{
    writeCommand();
}

void PreSmoothingSGPropertyDlg::synchronizeWndSizeSlot()
{
    SmoothingSGWindows::follow(this, sender());
}

void PreSmoothingSGPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!SmoothingSGWindows::takeLeftOnCheck(this))
        return;
    // The left size may just have been taken over, so the limit is worked out again before the
    // write.
    doWhenParaWndSizeChanged();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingSGPropertyDlg::doWhenParaWndSizeChanged()
{
    // From here on getParas() refreshes the limit too; nothing in these methods turns it off
    // again.
    m_polyLimited = true;
    // Narrowing the range can lower the order: 5 under a new maximum of 3 becomes 3. No signal
    // tells of it, so callers write the command afterwards.
    S::setRangeQuietly(mSpinPolyOrder, mSpinPolyOrder->minimum(),
                       NodeCommandPretreatSmoothingSG::maxPolyOrder(mSpinLeftWnd->value(), mSpinRightWnd->value()));
}

void PreSmoothingSGPropertyDlg::onValueEdited()
{
    // The panel's own couplings first, then one write.
    const QObject* from = sender();
    // An edit of the order itself changes no window, so it goes straight to the write.
    if (from == mSpinLeftWnd || from == mSpinRightWnd) {
        // Before the limit, which is computed from both windows and must see their final sizes.
        synchronizeWndSizeSlot();
        doWhenParaWndSizeChanged();
    }
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingSGPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingSG::defaultRecord();
    if (!rec)
        return;
    SmoothingSGWindows::showStoredWindows(this, rec->getLeftWnd(), rec->getRightWnd());
    // Before the order is set: with an old maximum of 2, a stored order of 3 would be clamped to 2
    // even if the stored windows allow it.
    doWhenParaWndSizeChanged();
    S::setQuietly(mSpinPolyOrder, rec->getPolyOrder());
    writeCommand();
    emit paraChanged();
}
