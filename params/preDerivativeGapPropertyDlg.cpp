#include "params/preDerivativeGapPropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeGap;
using S = PretreatPanelSupport;

namespace {
bool gapWantsOddGap(int order)
{
    return order == 1 || order == 3;
}
} // namespace

preDerivativeGapPropertyDlg::preDerivativeGapPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelNGap = new QLabel(tr("Gap Size"), mGroupBox);
    mSpinNGap = new QSpinBox(mGroupBox);
    mLabelOrder = new QLabel(tr("Derivative Order"), mGroupBox);
    mSpinOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelNGap, 0, 0);
    grid->addWidget(mSpinNGap, 0, 1);
    grid->addWidget(mLabelOrder, 0, 2);
    grid->addWidget(mSpinOrder, 0, 3);

    const auto& table = NodeCommandPretreatDerivativeGap::table();
    S::setDeclaredRange(mSpinNGap, table, "Gap");
    // Steps of 2 keep an odd gap odd.
    mSpinNGap->setSingleStep(2);
    S::setDeclaredRange(mSpinOrder, table, "Order");

    getParas();

    connect(mSpinNGap, qOverload<int>(&QSpinBox::valueChanged), this, &preDerivativeGapPropertyDlg::on_mSpinNGap_Changed);
    connect(mSpinOrder, qOverload<int>(&QSpinBox::valueChanged), this, &preDerivativeGapPropertyDlg::onOrderEdited);
    connect(mSpinNGap, &QSpinBox::editingFinished, this, &preDerivativeGapPropertyDlg::EvenOrOdd);
    connect(mSpinOrder, &QSpinBox::editingFinished, this, &preDerivativeGapPropertyDlg::EvenOrOdd);
}

void preDerivativeGapPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeGap*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinNGap, cmd->getGap());
    S::setQuietly(mSpinOrder, cmd->getOrder());
}

bool preDerivativeGapPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeGap*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinNGap->value(), mSpinOrder->value());
    getParas();
    return taken;
}

void preDerivativeGapPropertyDlg::setParas()
{
    writeCommand();
}

void preDerivativeGapPropertyDlg::on_mSpinNGap_Changed()
{
    const bool taken = writeCommand();
    if (!taken && mCommandNode)
        return;
    if (!(gapWantsOddGap(mSpinOrder->value()) && mSpinNGap->value() % 2 == 0))
        emit paraChanged();
}

void preDerivativeGapPropertyDlg::onOrderEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preDerivativeGapPropertyDlg::EvenOrOdd()
{
    if (gapWantsOddGap(mSpinOrder->value())) {
        mSpinNGap->setToolTip(tr("nGap must be odd"));
        if (mSpinNGap->value() % 2 == 0)
            mSpinNGap->setValue(std::max(mSpinNGap->value() - 1, 1));
    } else {
        mSpinNGap->setToolTip(QString());
    }
}

void preDerivativeGapPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatDerivativeGap::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinNGap, rec->getGap());
    S::setQuietly(mSpinOrder, rec->getOrder());
    writeCommand();
    emit paraChanged();
}
