/*
 * Lays out the panel and carries the component count between its spin box and the command. An edit
 * or a loaded default goes through writeCommand, which hands the count over and then reads back
 * what the command holds. The y choice takes no part in that: it is announced when its index
 * changes and read through selectedYName.
 */
#include "params/pretreatOSCPropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatOSC;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatOSCPropertyDlg::pretreatOSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelLVs = new QLabel(tr("Number of LVs"), mGroupBox);
    mSpinLVs = new QSpinBox(mGroupBox);
    mLabelY = new QLabel(tr("Dependent Variable y Selection"), mGroupBox);
    mComboY = new QComboBox(mGroupBox);
    mComboY->setEditable(true);
    // The variant is chosen nowhere but in the stored defaults: hidden and
    // outside the grid, yet a child of the group box that goes with it.
    mComboMethod = new QComboBox(mGroupBox);
    mComboMethod->addItem(tr("Wold S"), CDataPretreat::OSCWold);
    mComboMethod->addItem(tr("DOSC"), CDataPretreat::OSCDirect);
    mComboMethod->hide();
    grid->addWidget(mLabelLVs, 0, 0);
    grid->addWidget(mSpinLVs, 0, 1);
    grid->addWidget(mLabelY, 0, 2);
    grid->addWidget(mComboY, 0, 3);
    // Though hidden, the spin box still carries the count: writeCommand takes its value from here.
    mLabelLVs->hide();
    mSpinLVs->hide();

    const auto& table = NodeCommandPretreatOSC::table();
    Q_UNUSED(table);
    // A spin box clamps to its range, so the range is set before getParas fills in the count.
    S::setDeclaredRange(mSpinLVs, table, "Comp");

    // Runs before the connections below, so the first fill announces nothing.
    getParas();

    connect(mSpinLVs, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatOSCPropertyDlg::onValueEdited);
    // The y box is the dialog's: its choice is announced, never written.
    connect(mComboY, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatOSCPropertyDlg::paraChanged);
}

void pretreatOSCPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatOSC*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinLVs, cmd->getComp());
}

bool pretreatOSCPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatOSC*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinLVs->value());
    // Read back whether or not the value was taken, so a refused count gives way to the one held.
    getParas();
    return taken;
}

void pretreatOSCPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatOSCPropertyDlg::onValueEdited()
{
    // Without a command each edit is announced; with one, only an edit it took.
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatOSCPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatOSC::defaultRecord();
    if (!rec)
        return;
    // Set quietly, so onValueEdited does not run and the load ends in one write and one signal.
    // The method code stays in its box, since writeCommand passes on the count alone.
    S::setQuietly(mSpinLVs, rec->getComp());
    S::selectCodeQuietly(mComboMethod, rec->getMethod());
    writeCommand();
    emit paraChanged();
}

QString pretreatOSCPropertyDlg::selectedYName() const
{
    // The box is editable, so this can be typed text that matches no item.
    return mComboY->currentText();
}
