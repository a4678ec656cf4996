#include "params/PreDerivativeGapSegPropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeGapSeg;
using S = PretreatPanelSupport;

namespace {
bool segWantsOddGap(int order)
{
    return order == 1 || order == 3;
}
} // namespace

PreDerivativeGapSegPropertyDlg::PreDerivativeGapSegPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelSeg = new QLabel(tr("Segment Size"), mGroupBox);
    mSpinSeg = new QSpinBox(mGroupBox);
    mLabelGap = new QLabel(tr("Gap Size"), mGroupBox);
    mSpinGap = new QSpinBox(mGroupBox);
    mLabelOrder = new QLabel(tr("Derivative Order"), mGroupBox);
    mSpinOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelSeg, 0, 0);
    grid->addWidget(mSpinSeg, 0, 1);
    grid->addWidget(mLabelGap, 0, 2);
    grid->addWidget(mSpinGap, 0, 3);
    grid->addWidget(mLabelOrder, 1, 0);
    grid->addWidget(mSpinOrder, 1, 1);

    const auto& table = NodeCommandPretreatDerivativeGapSeg::table();
    S::setDeclaredRange(mSpinSeg, table, "Segment");
    S::setDeclaredRange(mSpinGap, table, "Gap");
    // Steps of 2 keep an odd size odd.
    mSpinSeg->setSingleStep(2);
    mSpinGap->setSingleStep(2);
    S::setDeclaredRange(mSpinOrder, table, "Order");

    getParas();

    connect(mSpinSeg, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::on_mSpinSeg_Changed);
    connect(mSpinGap, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::on_mSpinGap_Changed);
    connect(mSpinOrder, qOverload<int>(&QSpinBox::valueChanged), this, &PreDerivativeGapSegPropertyDlg::onOrderEdited);
    connect(mSpinOrder, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
    connect(mSpinSeg, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
    connect(mSpinGap, &QSpinBox::editingFinished, this, &PreDerivativeGapSegPropertyDlg::EvenOrOdd);
}

void PreDerivativeGapSegPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeGapSeg*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinSeg, cmd->getSegment());
    S::setQuietly(mSpinGap, cmd->getGap());
    S::setQuietly(mSpinOrder, cmd->getOrder());
}

bool PreDerivativeGapSegPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeGapSeg*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinSeg->value(), mSpinGap->value(), mSpinOrder->value());
    getParas();
    return taken;
}

void PreDerivativeGapSegPropertyDlg::setParas()
{
    writeCommand();
}

void PreDerivativeGapSegPropertyDlg::on_mSpinGap_Changed()
{
    if (!writeCommand() && mCommandNode)
        return;
    if (segWantsOddGap(mSpinOrder->value()) && mSpinGap->value() % 2 == 1)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::on_mSpinSeg_Changed()
{
    if (!writeCommand() && mCommandNode)
        return;
    if (!segWantsOddGap(mSpinOrder->value()) && mSpinSeg->value() % 2 == 1)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::onOrderEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void PreDerivativeGapSegPropertyDlg::EvenOrOdd()
{
    if (segWantsOddGap(mSpinOrder->value())) {
        mSpinGap->setToolTip(tr("now nGap must be odd"));
        mSpinSeg->setToolTip(QString());
        if (mSpinGap->value() % 2 == 0)
            mSpinGap->setValue(std::max(mSpinGap->value() - 1, 1));
    } else {
        mSpinSeg->setToolTip(tr("now nSeg must be odd"));
        mSpinGap->setToolTip(QString());
        if (mSpinSeg->value() % 2 == 0)
            mSpinSeg->setValue(std::max(mSpinSeg->value() - 1, 1));
    }
}

void PreDerivativeGapSegPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatDerivativeGapSeg::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinSeg, rec->getSegment());
    S::setQuietly(mSpinGap, rec->getGap());
    S::setQuietly(mSpinOrder, rec->getOrder());
    writeCommand();
    emit paraChanged();
}
