#include "params/pretreatReduceAveragePropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatReduceAverage;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatReduceAveragePropertyDlg::pretreatReduceAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelRowCol = new QLabel(tr("Sample/Variable"), mGroupBox);
    mComboRowCol = new QComboBox(mGroupBox);
    mComboRowCol->addItem(tr("Sample"), NodeCommandPretreatReduceAverage::Sample);
    mComboRowCol->addItem(tr("Variable"), NodeCommandPretreatReduceAverage::Variable);
    mLabelFactor = new QLabel(tr("Reduction Factor"), mGroupBox);
    mSpinFactor = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelRowCol, 0, 0);
    grid->addWidget(mComboRowCol, 0, 1);
    grid->addWidget(mLabelFactor, 0, 2);
    grid->addWidget(mSpinFactor, 0, 3);

    const auto& table = NodeCommandPretreatReduceAverage::table();
    Q_UNUSED(table);
    S::setDeclaredRange(mSpinFactor, table, "Factor");

    getParas();

    connect(mComboRowCol, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatReduceAveragePropertyDlg::onValueEdited);
    connect(mSpinFactor, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatReduceAveragePropertyDlg::onValueEdited);
}

void pretreatReduceAveragePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatReduceAverage*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinFactor, cmd->getFactor());
    S::selectCodeQuietly(mComboRowCol, cmd->getReduceType());
}

bool pretreatReduceAveragePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatReduceAverage*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(NodeCommandPretreatReduceAverage::ReduceRowColType(mComboRowCol->currentData().toInt()), mSpinFactor->value());
    getParas();
    return taken;
}

void pretreatReduceAveragePropertyDlg::setParas()
{
    writeCommand();
}

void pretreatReduceAveragePropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatReduceAveragePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatReduceAverage::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinFactor, rec->getFactor());
    S::selectCodeQuietly(mComboRowCol, rec->getReduceType());
    writeCommand();
    emit paraChanged();
}
