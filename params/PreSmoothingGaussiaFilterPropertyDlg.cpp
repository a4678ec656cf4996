#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingGaussiaFilter;
using S = PretreatPanelSupport;

PreSmoothingGaussiaFilterPropertyDlg::PreSmoothingGaussiaFilterPropertyDlg(KVB::Interfaces::NodeBase* node,
                                                                           QWidget* parent, bool showSync)
    : QDialog(parent), mCommandNode(node)
{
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
    mLabelStd = new QLabel(tr("Standard Deviation"), mGroupBox);
    mDSpinStd = new QDoubleSpinBox(mGroupBox);
    grid->addWidget(mLabelLeftWnd, 1, 0);
    grid->addWidget(mSpinLeftWnd, 1, 1);
    grid->addWidget(mLabelRightWnd, 1, 2);
    grid->addWidget(mSpinRightWnd, 1, 3);
    grid->addWidget(mLabelStd, 2, 0);
    grid->addWidget(mDSpinStd, 2, 1);

    const auto& table = NodeCommandPretreatSmoothingGaussiaFilter::table();
    S::setDeclaredRange(mSpinLeftWnd, table, "LeftWnd");
    S::setDeclaredRange(mSpinRightWnd, table, "RightWnd");
    // The deviation must be above 0: its smallest step is the least it takes.
    mDSpinStd->setDecimals(2);
    mDSpinStd->setSingleStep(0.1);
    S::setDeclaredRange(mDSpinStd, table, "Std");
    mDSpinStd->setMinimum(0.01);

    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mDSpinStd, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PreSmoothingGaussiaFilterPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &PreSmoothingGaussiaFilterPropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

void PreSmoothingGaussiaFilterPropertyDlg::getParas()
{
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
    if (!mCheckSync->isChecked())
        return;
    if (sender() == mSpinLeftWnd)
        S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    else if (sender() == mSpinRightWnd)
        S::setQuietly(mSpinLeftWnd, mSpinRightWnd->value());
}

void PreSmoothingGaussiaFilterPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!mCheckSync->isChecked() || mSpinRightWnd->value() == mSpinLeftWnd->value())
        return;
    S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingGaussiaFilterPropertyDlg::onValueEdited()
{
    synchronizeWndSizeSlot();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreSmoothingGaussiaFilterPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingGaussiaFilter::defaultRecord();
    if (!rec)
        return;
    // Synchronised windows cannot differ: the stored right size wins, as the
    // left one is set first and the right one follows.
    const int right = rec->getRightWnd();
    S::setQuietly(mSpinLeftWnd, mCheckSync->isChecked() ? right : rec->getLeftWnd());
    S::setQuietly(mSpinRightWnd, right);
    S::setQuietly(mDSpinStd, rec->getStd());
    writeCommand();
    emit paraChanged();
}
