#include "params/preSmoothingPLSPropertyDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatSmoothingPLS;
using S = PretreatPanelSupport;

preSmoothingPLSPropertyDlg::preSmoothingPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QWidget(parent), mCommandNode(node)
{
    // A child of its host, yet never shown there: hosts embed the group box.
    hide();
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelLambda = new QLabel(tr("Lambda Value"), mGroupBox);
    mDSpinLambda = new QDoubleSpinBox(mGroupBox);
    mLabelOrderDiff = new QLabel(tr("Order Difference"), mGroupBox);
    mSpinOrderDiff = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelLambda, 0, 0);
    grid->addWidget(mDSpinLambda, 0, 1);
    grid->addWidget(mLabelOrderDiff, 0, 2);
    grid->addWidget(mSpinOrderDiff, 0, 3);

    const auto& table = NodeCommandPretreatSmoothingPLS::table();
    // Lambda must be above 0: its smallest step is the least it takes.
    mDSpinLambda->setDecimals(2);
    S::setDeclaredRange(mDSpinLambda, table, "Lambda");
    mDSpinLambda->setMinimum(0.01);
    S::setDeclaredRange(mSpinOrderDiff, table, "OrderDiff");

    getParas();

    connect(mDSpinLambda, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &preSmoothingPLSPropertyDlg::onValueEdited);
    connect(mSpinOrderDiff, qOverload<int>(&QSpinBox::valueChanged), this, &preSmoothingPLSPropertyDlg::onValueEdited);
}

void preSmoothingPLSPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingPLS*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mDSpinLambda, cmd->getLambda());
    S::setQuietly(mSpinOrderDiff, cmd->getOrderDiff());
}

bool preSmoothingPLSPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatSmoothingPLS*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mDSpinLambda->value(), mSpinOrderDiff->value());
    getParas();
    return taken;
}

void preSmoothingPLSPropertyDlg::setParas()
{
    writeCommand();
}

void preSmoothingPLSPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preSmoothingPLSPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatSmoothingPLS::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mDSpinLambda, rec->getLambda());
    S::setQuietly(mSpinOrderDiff, rec->getOrderDiff());
    writeCommand();
    emit paraChanged();
}
