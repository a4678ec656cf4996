#include "params/pretreatAlimentCOWPropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatAlimentCOW;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

namespace {
// The warping options the panel always hands over: the correlation to the
// power 1 (entry 1); the other entries are not used.
arma::Col<unsigned int> cowOptions()
{
    return arma::Col<unsigned int>{0u, 1u, 0u, 0u, 0u};
}
} // namespace

pretreatAlimentCOWPropertyDlg::pretreatAlimentCOWPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelRefSample = new QLabel(tr("Number of Samples as Reference"), mGroupBox);
    mSpinRefSample = new QSpinBox(mGroupBox);
    mLabelSegment = new QLabel(tr("Number of Segament"), mGroupBox);
    mSpinSegment = new QSpinBox(mGroupBox);
    mLabelSlack = new QLabel(tr("Number of Slack"), mGroupBox);
    mSpinSlack = new QSpinBox(mGroupBox);
    grid->addWidget(mLabelRefSample, 0, 0);
    grid->addWidget(mSpinRefSample, 0, 1);
    grid->addWidget(mLabelSegment, 0, 2);
    grid->addWidget(mSpinSegment, 0, 3);
    grid->addWidget(mLabelSlack, 1, 0);
    grid->addWidget(mSpinSlack, 1, 1);

    const auto& table = NodeCommandPretreatAlimentCOW::table();
    Q_UNUSED(table);
    S::setDeclaredRange(mSpinRefSample, table, "StandardIndex", 1);
    S::setDeclaredRange(mSpinSegment, table, "Seg");
    S::setDeclaredRange(mSpinSlack, table, "Slack");

    getParas();

    connect(mSpinRefSample, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatAlimentCOWPropertyDlg::onValueEdited);
    connect(mSpinSegment, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatAlimentCOWPropertyDlg::onValueEdited);
    connect(mSpinSlack, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatAlimentCOWPropertyDlg::onValueEdited);
}

void pretreatAlimentCOWPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatAlimentCOW*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinRefSample, cmd->getStandardIndex() + 1);
    S::setQuietly(mSpinSegment, cmd->getSeg());
    S::setQuietly(mSpinSlack, cmd->getSlack());
}

bool pretreatAlimentCOWPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatAlimentCOW*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinRefSample->value() - 1, mSpinSegment->value(), mSpinSlack->value(), cowOptions());
    getParas();
    return taken;
}

void pretreatAlimentCOWPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatAlimentCOWPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatAlimentCOWPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatAlimentCOW::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinRefSample, rec->getStandardIndex() + 1);
    S::setQuietly(mSpinSegment, rec->getSeg());
    S::setQuietly(mSpinSlack, rec->getSlack());
    writeCommand();
    emit paraChanged();
}
