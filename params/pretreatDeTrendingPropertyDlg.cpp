#include "params/pretreatDeTrendingPropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatDeTrending;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatDeTrendingPropertyDlg::pretreatDeTrendingPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    auto* row = new QHBoxLayout(mGroupBox);
    mLabelPolyOrder = new QLabel(tr("Polynomial Order"), mGroupBox);
    mSpinPolyOrder = new QSpinBox(mGroupBox);
    row->addWidget(mLabelPolyOrder, 0);
    row->addWidget(mSpinPolyOrder, 1);

    const auto& table = NodeCommandPretreatDeTrending::table();
    Q_UNUSED(table);
    S::setDeclaredRange(mSpinPolyOrder, table, "PolyOrder");

    getParas();

    connect(mSpinPolyOrder, qOverload<int>(&QSpinBox::valueChanged), this, &pretreatDeTrendingPropertyDlg::onValueEdited);
}

void pretreatDeTrendingPropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDeTrending*>(mCommandNode);
    if (!cmd)
        return;
    S::setQuietly(mSpinPolyOrder, cmd->getPolyOrder());
}

bool pretreatDeTrendingPropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatDeTrending*>(mCommandNode);
    if (!cmd)
        return false;
    const bool taken = cmd->setParm(mSpinPolyOrder->value());
    getParas();
    return taken;
}

void pretreatDeTrendingPropertyDlg::setParas()
{
    writeCommand();
}

void pretreatDeTrendingPropertyDlg::onValueEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatDeTrendingPropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatDeTrending::defaultRecord();
    if (!rec)
        return;
    S::setQuietly(mSpinPolyOrder, rec->getPolyOrder());
    writeCommand();
    emit paraChanged();
}
