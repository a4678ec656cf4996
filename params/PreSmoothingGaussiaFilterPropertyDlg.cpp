/*
 * Edits the left and right window and the standard deviation of the Gaussian smoothing command. An
 * edit first lets the windows follow each other, then writes all three values in one call, reads
 * the command back into the widgets and emits paraChanged() if the values were taken. The window
 * widgets and their coupling come from WindowPanelLogic; the deviation is handled here.
 */
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "params/PretreatPanelSupport.h"
#include "params/WindowPanelLogic.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter;
using S = PretreatPanelSupport;
using GaussianWindows = WindowPanelLogic<PreSmoothingGaussiaFilterPropertyDlg, NodeCommandPretreatSmoothingGaussiaFilter>;

PreSmoothingGaussiaFilterPropertyDlg::PreSmoothingGaussiaFilterPropertyDlg(KVB::Interfaces::NodeBase* node,
                                                                           QWidget* parent, bool showSync)
    : QDialog(parent), mCommandNode(node)
{
    // Comes first, as the deviation's widgets need the group box and this grid, where they take
    // row 2.
    QGridLayout* grid = GaussianWindows::buildWindows(
        this, {tr("Parameters Setting."), tr("Window Size Synchronization"), tr("Left Window Size"), tr("Right Window Size")});
    mLabelStd = new QLabel(tr("Standard Deviation"), mGroupBox);
    mDSpinStd = new QDoubleSpinBox(mGroupBox);
    grid->addWidget(mLabelStd, 2, 0);
    grid->addWidget(mDSpinStd, 2, 1);

    const auto& table = NodeCommandPretreatSmoothingGaussiaFilter::table();
    // The deviation must be above 0: its smallest step is the least it takes.
    mDSpinStd->setDecimals(2);
    mDSpinStd->setSingleStep(0.1);
    S::setDeclaredRange(mDSpinStd, table, "Std");
    // Set after the declared range, which sets both ends and would replace this minimum.
    mDSpinStd->setMinimum(0.01);

    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mDSpinStd, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &PreSmoothingGaussiaFilterPropertyDlg::whetherSynchronizeWndSizeSlot);

    // Hidden, not deleted: the connection above and the shared window logic keep a valid check
    // box.
    if (!showSync)
        mCheckSync->hide();
}

void PreSmoothingGaussiaFilterPropertyDlg::getParas()
{
    // The cast yields null for no node and for a command of another type; the widgets then keep
    // their values.
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingGaussiaFilter*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinLeftWnd, cmd->getLeftWnd());
    S::setQuietly(mSpinRightWnd, cmd->getRightWnd());
    S::setQuietly(mDSpinStd, cmd->getStd());
}

bool PreSmoothingGaussiaFilterPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingGaussiaFilter*>(mCommandNode);
    if (!cmd)
        return false;
    // The result is kept before getParas() reloads the widgets, so after a refused write they show
    // the command's own values and not the entry.
    const bool taken = cmd->setParm(mSpinLeftWnd->value(), mSpinRightWnd->value(), mDSpinStd->value());
    getParas();
    return taken;
}

void PreSmoothingGaussiaFilterPropertyDlg::setParas()
{
    writeCommand();
}

void PreSmoothingGaussiaFilterPropertyDlg::synchronizeWndSizeSlot()
{
    // sender() names the edited box only while a signal's slot is running. The direct call from
    // onValueEdited() keeps it; a call from outside a signal gets null.
    GaussianWindows::follow(this, sender());
}

void PreSmoothingGaussiaFilterPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!GaussianWindows::takeLeftOnCheck(this))
        return;
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingGaussiaFilterPropertyDlg::onValueEdited()
{
    // Runs before the write so that both windows reach the command together.
    synchronizeWndSizeSlot();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingGaussiaFilterPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingGaussiaFilter::defaultRecord();
    if (!rec)
        return;
    GaussianWindows::showStoredWindows(this, rec->getLeftWnd(), rec->getRightWnd());
    // Set without a signal, so that onValueEdited() does not run midway; the single write below
    // carries all three values.
    S::setQuietly(mDSpinStd, rec->getStd());
    writeCommand();
    emit paraChanged();
}
