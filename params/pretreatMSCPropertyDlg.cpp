#include "params/pretreatMSCPropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatMSC;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatMSCPropertyDlg::pretreatMSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    auto* grid = new QGridLayout(mGroupBox);
    grid->setColumnStretch(1, 1);
    mLabelMethod = new QLabel(tr("Methods Selection"), mGroupBox);
    mComboMethod = new QComboBox(mGroupBox);
    mComboMethod->addItem(tr("Full MSC"), CDataPretreat::MSCFull);
    mComboMethod->addItem(tr("Common Offset"), CDataPretreat::MSCCommonOffset);
    mComboMethod->addItem(tr("Common Amplification"), CDataPretreat::MSCCommonAmplification);
    grid->addWidget(mLabelMethod, 0, 0);
    grid->addWidget(mComboMethod, 0, 1);

    const auto& table = NodeCommandPretreatMSC::table();
    Q_UNUSED(table);

    getParas();

    connect(mComboMethod, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatMSCPropertyDlg::onValueEdited);
}

void pretreatMSCPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatMSC*>(mCommandNode);
    if (!cmd)
        return;
    S::selectCodeQuietly(mComboMethod, cmd->getMethod());
}

bool pretreatMSCPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatMSC*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(CDataPretreat::MSCMethod(mComboMethod->currentData().toInt()));
    getParas();
    return taken;
}

void pretreatMSCPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatMSCPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatMSCPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatMSC::defaultRecord();
    if (!rec)
        return;
    S::selectCodeQuietly(mComboMethod, rec->getMethod());
    writeCommand();
    emit paraChanged();
}
