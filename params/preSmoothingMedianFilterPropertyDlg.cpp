/*
 * Ties the two window boxes and the synchronisation check box to a median filter command. The work
 * is done by the static functions of WindowPanelLogic, instantiated for this panel and command
 * type, which receive the panel itself. The slots add what needs a QObject: they pass on sender()
 * and emit paraChanged when the logic returns true.
 */
#include "params/preSmoothingMedianFilterPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "params/WindowPanelLogic.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingMedianFilter;
using MedianLogic = WindowPanelLogic<preSmoothingMedianFilterPropertyDlg, NodeCommandPretreatSmoothingMedianFilter>;

preSmoothingMedianFilterPropertyDlg::preSmoothingMedianFilterPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent, bool showSync)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    // Must come before the connects, because the widget pointers are null until the widgets are
    // built.
    MedianLogic::build(this, {tr("Parameters Setting."), tr("Window Size Synchronization"), tr("Left Window Size"),
                     tr("Right Window Size")});

    connect(mSpinLeftWnd, qOverload<int>(&QSpinBox::valueChanged), this, &preSmoothingMedianFilterPropertyDlg::onValueEdited);
    connect(mSpinRightWnd, qOverload<int>(&QSpinBox::valueChanged), this, &preSmoothingMedianFilterPropertyDlg::onValueEdited);
    connect(mCheckSync, &QCheckBox::stateChanged, this, &preSmoothingMedianFilterPropertyDlg::whetherSynchronizeWndSizeSlot);

    // Hiding keeps the check box and its connection alive, so code that uses mCheckSync still
    // finds it.
    if (!showSync)
        mCheckSync->hide();
}

void preSmoothingMedianFilterPropertyDlg::getParas()
{
    MedianLogic::show(this);
}

bool preSmoothingMedianFilterPropertyDlg::writeCommand()
{
    return MedianLogic::write(this);
}

void preSmoothingMedianFilterPropertyDlg::setParas()
{
    // The result is dropped and paraChanged is not emitted; a caller that needs the signal does
    // not get it here.
    writeCommand();
}

void preSmoothingMedianFilterPropertyDlg::synchronizeWndSizeSlot()
{
    // sender() is null unless a signal started the slot, so a plain call from outside names no box
    // to follow.
    MedianLogic::follow(this, sender());
}

void preSmoothingMedianFilterPropertyDlg::whetherSynchronizeWndSizeSlot()
{
    if (MedianLogic::syncOnCheck(this))
        emit paraChanged();
}

void preSmoothingMedianFilterPropertyDlg::onValueEdited()
{
    if (MedianLogic::edited(this, sender()))
        emit paraChanged();
}

void preSmoothingMedianFilterPropertyDlg::setParaDefaultValue()
{
    if (MedianLogic::defaults(this))
        emit paraChanged();
}
