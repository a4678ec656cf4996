#include "params/pretreatQuantileNormPropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatQuantileNorm;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatQuantileNormPropertyDlg::pretreatQuantileNormPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    auto* row = new QHBoxLayout(mGroupBox);
    mLabelMethod = new QLabel(tr("Methods Selection"), mGroupBox);
    mComboMethod = new QComboBox(mGroupBox);
    mComboMethod->addItem(tr("Mean"), CDataPretreat::QuantileNormMean);
    mComboMethod->addItem(tr("Median"), CDataPretreat::QuantileNormMedian);
    row->addWidget(mLabelMethod, 0);
    row->addWidget(mComboMethod, 1);

    const auto& table = NodeCommandPretreatQuantileNorm::table();
    Q_UNUSED(table);

    getParas();

    connect(mComboMethod, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatQuantileNormPropertyDlg::onValueEdited);
}

void pretreatQuantileNormPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatQuantileNorm*>(mCommandNode);
    if (!cmd)
        return;
    S::selectCodeQuietly(mComboMethod, cmd->getMethod());
}

bool pretreatQuantileNormPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatQuantileNorm*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(CDataPretreat::QuantileNormMethod(mComboMethod->currentData().toInt()));
    getParas();
    return taken;
}

void pretreatQuantileNormPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatQuantileNormPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatQuantileNormPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatQuantileNorm::defaultRecord();
    if (!rec)
        return;
    S::selectCodeQuietly(mComboMethod, rec->getMethod());
    writeCommand();
    emit paraChanged();
}
