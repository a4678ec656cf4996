#include "params/preDerivativeDiffPropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeDiff;
using S = PretreatPanelSupport;

preDerivativeDiffPropertyDlg::preDerivativeDiffPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    auto* grid = new QGridLayout(mGroupBox);
    grid->setColumnStretch(1, 1);
    mLabelOrder = new QLabel(tr("Derivative Order"), mGroupBox);
    mSpinOrder = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelOrder, 0, 0);
    grid->addWidget(mSpinOrder, 0, 1);

    S::setDeclaredRange(mSpinOrder, NodeCommandPretreatDerivativeDiff::table(), "Order");

    getParas();

    connect(mSpinOrder, qOverload<int>(&QSpinBox::valueChanged), this, &preDerivativeDiffPropertyDlg::onValueEdited);
}

void preDerivativeDiffPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeDiff*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinOrder, cmd->getOrder());
}

bool preDerivativeDiffPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDerivativeDiff*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinOrder->value());
    getParas();
    return taken;
}

void preDerivativeDiffPropertyDlg::setParas()
{
    writeCommand();
}

void preDerivativeDiffPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preDerivativeDiffPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatDerivativeDiff::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinOrder, rec->getOrder());
    writeCommand();
    emit paraChanged();
}
