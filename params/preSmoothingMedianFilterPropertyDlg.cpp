#include "params/preSmoothingMedianFilterPropertyDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter;
using S = PretreatPanelSupport;

preSmoothingMedianFilterPropertyDlg::preSmoothingMedianFilterPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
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

    const auto& table = NodeCommandPretreatSmoothingMedianFilter::table();
    S::setDeclaredRange(mSpinLeftWnd, table, "LeftWnd");
    S::setDeclaredRange(mSpinRightWnd, table, "RightWnd");

    getParas();

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &preSmoothingMedianFilterPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &preSmoothingMedianFilterPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &preSmoothingMedianFilterPropertyDlg::whetherSynchronizeWndSizeSlot);

    if (!showSync)
        mCheckSync->hide();
}

void preSmoothingMedianFilterPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingMedianFilter*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinLeftWnd, cmd->getLeftWnd());
    S::setQuietly(mSpinRightWnd, cmd->getRightWnd());
}

bool preSmoothingMedianFilterPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingMedianFilter*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinLeftWnd->value(), mSpinRightWnd->value());
    getParas();
    return taken;
}

void preSmoothingMedianFilterPropertyDlg::setParas()
{
    writeCommand();
}

void preSmoothingMedianFilterPropertyDlg::synchronizeWndSizeSlot()
{
    if (!mCheckSync->isChecked())
        return;
    if (sender() == mSpinLeftWnd)
        S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    else if (sender() == mSpinRightWnd)
        S::setQuietly(mSpinLeftWnd, mSpinRightWnd->value());
}

void preSmoothingMedianFilterPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (!mCheckSync->isChecked() || mSpinRightWnd->value() == mSpinLeftWnd->value())
        return;
    S::setQuietly(mSpinRightWnd, mSpinLeftWnd->value());
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preSmoothingMedianFilterPropertyDlg::onValueEdited()
{
    synchronizeWndSizeSlot();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preSmoothingMedianFilterPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingMedianFilter::defaultRecord();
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
