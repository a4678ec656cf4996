/*
 * Edits the left and right window of the moving average command, leaving nearly all the work to
 * WindowPanelLogic. The slots pass the panel and, where it matters, the signal's sender to that
 * logic, and emit paraChanged() when it returns true. The panel itself holds the widgets, the
 * command pointer and the signal.
 */
#include "params/PreSmoothingMoveAveragePropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "params/WindowPanelLogic.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage;
using MoveAverageLogic = WindowPanelLogic<PreSmoothingMoveAveragePropertyDlg, NodeCommandPretreatSmoothingMoveAverage>;

PreSmoothingMoveAveragePropertyDlg::PreSmoothingMoveAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QWidget(parent), mCommandNode(node)
{
    // A child of its host, yet never shown there: hosts embed the group box.
    hide();
    MoveAverageLogic::build(this, {tr("Parameters Setting."), tr("Window Size Synchronization"), tr("Left Window Size"),
                     tr("Right Window Size")});

    // Connected after build(), so nothing done while building reaches these slots.
    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingMoveAveragePropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingMoveAveragePropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &PreSmoothingMoveAveragePropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

void PreSmoothingMoveAveragePropertyDlg::getParas()
{
    MoveAverageLogic::show(this);
}

bool PreSmoothingMoveAveragePropertyDlg::writeCommand()
{
    return MoveAverageLogic::write(this);
}

void PreSmoothingMoveAveragePropertyDlg::setParas()
{
    writeCommand();
}

void PreSmoothingMoveAveragePropertyDlg::synchronizeWndSizeSlot()
{
    // The sender tells the logic which window was edited; outside a signal's slot it is null.
    MoveAverageLogic::follow(this, sender());
}

void PreSmoothingMoveAveragePropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (MoveAverageLogic::syncOnCheck(this))
        emit paraChanged();
}

void PreSmoothingMoveAveragePropertyDlg::onValueEdited()
{
    if (MoveAverageLogic::edited(this, sender()))
        emit paraChanged();
}

void PreSmoothingMoveAveragePropertyDlg::setParaDefaultValue()
{
    // A false result means no announcement, as in the other slots.
    if (MoveAverageLogic::defaults(this))
        emit paraChanged();
}
