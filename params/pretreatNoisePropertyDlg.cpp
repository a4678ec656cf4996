#include "params/pretreatNoisePropertyDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatNoise;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatNoisePropertyDlg::pretreatNoisePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelNoiseLevel = new QLabel(tr("Noise Level (Signal %)"), mGroupBox);
    mDSpinNoiseLevel = new QDoubleSpinBox(mGroupBox);
    mLabelStd = new QLabel(tr("Standard Deviation"), mGroupBox);
    mDSpinStd = new QDoubleSpinBox(mGroupBox);
    grid->addWidget(mLabelNoiseLevel, 0, 0);
    grid->addWidget(mDSpinNoiseLevel, 0, 1);
    grid->addWidget(mLabelStd, 0, 2);
    grid->addWidget(mDSpinStd, 0, 3);

    const auto& table = NodeCommandPretreatNoise::table();
    Q_UNUSED(table);
    mDSpinNoiseLevel->setDecimals(2);
    mDSpinNoiseLevel->setSingleStep(1);
    mDSpinNoiseLevel->setSuffix(QStringLiteral(" %"));
    S::setDeclaredRange(mDSpinNoiseLevel, table, "NoiseLevel", 100.0);
    mDSpinStd->setDecimals(3);
    mDSpinStd->setSingleStep(0.001);
    S::setDeclaredRange(mDSpinStd, table, "Std");

    getParas();

    connect(mDSpinNoiseLevel, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatNoisePropertyDlg::onValueEdited);
    connect(mDSpinStd, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatNoisePropertyDlg::onValueEdited);
}

void pretreatNoisePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatNoise*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mDSpinNoiseLevel, cmd->getNoiseLevel() * 100.0);
    S::setQuietly(mDSpinStd, cmd->getStd());
}

bool pretreatNoisePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatNoise*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mDSpinNoiseLevel->value() / 100.0, mDSpinStd->value());
    getParas();
    return taken;
}

void pretreatNoisePropertyDlg::setParas()
{
    writeCommand();
}

void pretreatNoisePropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatNoisePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatNoise::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mDSpinNoiseLevel, rec->getNoiseLevel() * 100.0);
    S::setQuietly(mDSpinStd, rec->getStd());
    writeCommand();
    emit paraChanged();
}
