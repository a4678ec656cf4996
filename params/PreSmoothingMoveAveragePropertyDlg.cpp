#include "params/PreSmoothingMoveAveragePropertyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage;
using S = PretreatPanelSupport;

PreSmoothingMoveAveragePropertyDlg::PreSmoothingMoveAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QWidget(parent), mCommandNode(node)
{
    // A child of its host, yet never shown there: hosts embed the group box.
    hide();
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mCheckSync = new QCheckBox(tr("Window Size Synchronization"), mGroupBox);
    mCheckSync->setChecked(true);
    auto* syncRow = new QHBoxLayout;
    syncRow->addWidget(mCheckSync);
    grid->addLayout(syncRow, 0, 0, 1, 4);
    mLabelLeftWnd = new QLabel(tr("Left Window Size"), mGroupBox);
    mSpinLeftWnd = new QSpinBox(mGroupBox);
    mLabelRightWnd = new QLabel(tr("Right Window Size"), mGroupBox);
    mSpinRightWnd = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelLeftWnd, 1, 0);
    grid->addWidget(mSpinLeftWnd, 1, 1);
    grid->addWidget(mLabelRightWnd, 1, 2);
    grid->addWidget(mSpinRightWnd, 1, 3);

    const auto& table = NodeCommandPretreatSmoothingMoveAverage::table();
    S::setDeclaredRange(mSpinLeftWnd, table, "LeftWnd");
    S::setDeclaredRange(mSpinRightWnd, table, "RightWnd");

    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingMoveAveragePropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingMoveAveragePropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &PreSmoothingMoveAveragePropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

void PreSmoothingMoveAveragePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingMoveAverage*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinLeftWnd, cmd->getLeftWnd());
    S::setQuietly(mSpinRightWnd, cmd->getRightWnd());
}

bool PreSmoothingMoveAveragePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingMoveAverage*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinLeftWnd->value(), mSpinRightWnd->value());
    getParas();
    return taken;
}

void PreSmoothingMoveAveragePropertyDlg::setParas()
{
    writeCommand();
}

void PreSmoothingMoveAveragePropertyDlg::synchronizeWndSizeSlot()
{
    if (!mCheckSync->isChecked())
        return;
    if (sender() == mSpinLeftWnd)
        S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    else if (sender() == mSpinRightWnd)
        S::setQuietly(mSpinLeftWnd, mSpinRightWnd->value());
}

void PreSmoothingMoveAveragePropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!mCheckSync->isChecked() || mSpinRightWnd->value() == mSpinLeftWnd->value())
        return;
    S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingMoveAveragePropertyDlg::onValueEdited()
{
    synchronizeWndSizeSlot();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingMoveAveragePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingMoveAverage::defaultRecord();
    if (!rec)
        return;
    // Synchronised windows cannot differ: the stored right size wins, as the
    // left one is set first and the right one follows.
    const int right = rec->getRightWnd();
    S::setQuietly(mSpinLeftWnd, mCheckSync->isChecked() ? right : rec->getLeftWnd());
    S::setQuietly(mSpinRightWnd, right);
    writeCommand();
    emit paraChanged();
}
