#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatBaseLineRemoveAirPLS;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatBaseLineRemoveAirPLSPropertyDlg::pretreatBaseLineRemoveAirPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelLambda = new QLabel(tr("Lambdal Value"), mGroupBox);
    mDSpinLambda = new QDoubleSpinBox(mGroupBox);
    mLabelWEP = new QLabel(tr("WEP Value"), mGroupBox);
    mDSpinWEP = new QDoubleSpinBox(mGroupBox);
    mLabelDP = new QLabel(tr("DP Value"), mGroupBox);
    mDSpinDP = new QDoubleSpinBox(mGroupBox);
    mLabelOrderDiff = new QLabel(tr("Order Difference"), mGroupBox);
    mSpinOrderDiff = new QSpinBox(mGroupBox);
    mLabelNoise = new QLabel(tr("Noise Level"), mGroupBox);
    mDSpinNoise = new QDoubleSpinBox(mGroupBox);
    mLabelMaxIter = new QLabel(tr("Maximum Number of Iteration"), mGroupBox);
    mSpinMaxIter = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelLambda, 0, 0);
    grid->addWidget(mDSpinLambda, 0, 1);
    grid->addWidget(mLabelWEP, 0, 2);
    grid->addWidget(mDSpinWEP, 0, 3);
    grid->addWidget(mLabelDP, 1, 0);
    grid->addWidget(mDSpinDP, 1, 1);
    grid->addWidget(mLabelOrderDiff, 1, 2);
    grid->addWidget(mSpinOrderDiff, 1, 3);
    grid->addWidget(mLabelNoise, 2, 0);
    grid->addWidget(mDSpinNoise, 2, 1);
    grid->addWidget(mLabelMaxIter, 2, 2);
    grid->addWidget(mSpinMaxIter, 2, 3);

    const auto& table = NodeCommandPretreatBaseLineRemoveAirPLS::table();
    Q_UNUSED(table);
    // Lambda must be above 0 and WEP below 0.5: the nearest values two
    // decimals show bound them.
    mDSpinLambda->setDecimals(2);
    S::setDeclaredRange(mDSpinLambda, table, "Lambda");
    mDSpinLambda->setMinimum(0.01);
    mDSpinWEP->setDecimals(2);
    mDSpinWEP->setSingleStep(0.1);
    S::setDeclaredRange(mDSpinWEP, table, "WEP");
    mDSpinWEP->setMaximum(0.49);
    mDSpinDP->setDecimals(2);
    mDSpinDP->setSingleStep(0.01);
    S::setDeclaredRange(mDSpinDP, table, "DP");
    S::setDeclaredRange(mSpinOrderDiff, table, "OrderDiff");
    mDSpinNoise->setDecimals(3);
    mDSpinNoise->setSingleStep(0.01);
    S::setDeclaredRange(mDSpinNoise, table, "Noise");
    S::setDeclaredRange(mSpinMaxIter, table, "MaxIter");

    getParas();

    connect(mDSpinLambda, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
    connect(mDSpinWEP, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
    connect(mDSpinDP, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
    connect(mSpinOrderDiff, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
    connect(mDSpinNoise, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
    connect(mSpinMaxIter, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited);
}

void pretreatBaseLineRemoveAirPLSPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatBaseLineRemoveAirPLS*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mDSpinLambda, cmd->getLambda());
    S::setQuietly(mDSpinWEP, cmd->getWEP());
    S::setQuietly(mDSpinDP, cmd->getDP());
    S::setQuietly(mSpinOrderDiff, cmd->getOrderDiff());
    S::setQuietly(mDSpinNoise, cmd->getNoise());
    S::setQuietly(mSpinMaxIter, cmd->getMaxIter());
}

bool pretreatBaseLineRemoveAirPLSPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatBaseLineRemoveAirPLS*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mDSpinLambda->value(), mDSpinWEP->value(), mDSpinDP->value(), mSpinOrderDiff->value(), mDSpinNoise->value(),
                                    mSpinMaxIter->value());
    getParas();
    return taken;
}

void pretreatBaseLineRemoveAirPLSPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatBaseLineRemoveAirPLSPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatBaseLineRemoveAirPLSPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatBaseLineRemoveAirPLS::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mDSpinLambda, rec->getLambda());
    S::setQuietly(mDSpinWEP, rec->getWEP());
    S::setQuietly(mDSpinDP, rec->getDP());
    S::setQuietly(mSpinOrderDiff, rec->getOrderDiff());
    S::setQuietly(mDSpinNoise, rec->getNoise());
    S::setQuietly(mSpinMaxIter, rec->getMaxIter());
    writeCommand();
    emit paraChanged();
}
