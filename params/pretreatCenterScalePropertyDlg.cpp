#include "params/pretreatCenterScalePropertyDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatCenterScale;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatCenterScalePropertyDlg::pretreatCenterScalePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelCenter = new QLabel(tr("Centering Methods"), mGroupBox);
    mComboCenter = new QComboBox(mGroupBox);
    mComboCenter->addItem(tr("None"), CDataPretreat::CenterNone);
    mComboCenter->addItem(tr("Mean"), CDataPretreat::CenterMean);
    mLabelScale = new QLabel(tr("Scaling Methods"), mGroupBox);
    mComboScale = new QComboBox(mGroupBox);
    mComboScale->addItem(tr("None"), CDataPretreat::ScaleNone);
    mComboScale->addItem(tr("Standard Deviation"), CDataPretreat::ScaleStandardDeviation);
    grid->addWidget(mLabelCenter, 0, 0);
    grid->addWidget(mComboCenter, 0, 1);
    grid->addWidget(mLabelScale, 0, 2);
    grid->addWidget(mComboScale, 0, 3);

    const auto& table = NodeCommandPretreatCenterScale::table();
    Q_UNUSED(table);
    S::selectCodeQuietly(mComboCenter, CDataPretreat::CenterMean);
    S::selectCodeQuietly(mComboScale, CDataPretreat::ScaleNone);

    getParas();

    connect(mComboCenter, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatCenterScalePropertyDlg::onValueEdited);
    connect(mComboScale, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatCenterScalePropertyDlg::onValueEdited);
}

void pretreatCenterScalePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatCenterScale*>(mCommandNode);
    if (!cmd)
        return;
    showCenter(cmd->getCenter());
    showScale(cmd->getScale());
}

bool pretreatCenterScalePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatCenterScale*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(CDataPretreat::CenterMethod(mComboCenter->currentData().toInt()),
                                    CDataPretreat::ScaleMethod(mComboScale->currentData().toInt()));
    getParas();
    return taken;
}

void pretreatCenterScalePropertyDlg::setParas()
{
    writeCommand();
}

void pretreatCenterScalePropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatCenterScalePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatCenterScale::defaultRecord();
    if (!rec)
        return;
    showCenter(rec->getCenter());
    showScale(rec->getScale());
    writeCommand();
    emit paraChanged();
}

void pretreatCenterScalePropertyDlg::showCenter(int code)
{
    if (mComboCenter->findData(code) < 0) {
        QString text;
        switch (code) {
        case CDataPretreat::CenterMedian: text = tr("Median"); break;
        case CDataPretreat::CenterMinimum: text = tr("Min"); break;
        default: return;
        }
        const QSignalBlocker block(mComboCenter);
        mComboCenter->addItem(text, code);
    }
    S::selectCodeQuietly(mComboCenter, code);
}

void pretreatCenterScalePropertyDlg::showScale(int code)
{
    if (mComboScale->findData(code) < 0) {
        QString text;
        switch (code) {
        case CDataPretreat::ScalePareto: text = tr("Square Standard Deviation"); break;
        case CDataPretreat::ScaleIQR: text = tr("Interquartile Range(IQR)"); break;
        case CDataPretreat::ScaleRange: text = tr("Range"); break;
        case CDataPretreat::ScaleMAD: text = tr("Median Absolute Deviation"); break;
        default: return;
        }
        const QSignalBlocker block(mComboScale);
        mComboScale->addItem(text, code);
    }
    S::selectCodeQuietly(mComboScale, code);
}
