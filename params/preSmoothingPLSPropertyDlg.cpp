/*
 * Edits the two parameters of a penalised least-squares smoothing command through a
 * ParmTableFields object, which builds the widgets from a field list and moves values both ways.
 * The panel adds the signal: an edit is written first and announced afterwards, so listeners can
 * read the command.
 */
#include "params/preSmoothingPLSPropertyDlg.h"

#include <QGroupBox>

#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "params/PretreatPanelSupport.h"

#include <limits>

using KVB::Interfaces::NodeCommandPretreatSmoothingPLS;
using F = ParmTableFields::Field;

// Unlike a panel built without a parent, this one is deleted with its parent. A child widget that
// is not hidden explicitly would appear together with the parent, hence the hide().
preSmoothingPLSPropertyDlg::preSmoothingPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QWidget(parent), mCommandNode(node)
{
    // A child of its host, yet never shown there: hosts embed the group box.
    hide();
    mGroupBox = PretreatPanelSupport::makeGroupBox(this, tr("Parameters Setting."));
    // Lambda must be above 0: its smallest step is the least it takes.
    m_fields.build(mGroupBox, ParmTableFields::FourColumns, ParmTableFields::accessOf<NodeCommandPretreatSmoothingPLS>(),
                   {F::number("Lambda", tr("Lambda Value"), 2).bounds(0.01, std::numeric_limits<double>::quiet_NaN()),
                    F::spin("OrderDiff", tr("Order Difference"))});
    // The numbers follow the order of the list given to build: 0 is Lambda, 1 is OrderDiff.
    mLabelLambda = m_fields.label(0);
    mDSpinLambda = m_fields.doubleSpinBox(0);
    mLabelOrderDiff = m_fields.label(1);
    mSpinOrderDiff = m_fields.spinBox(1);

    getParas();

    // Connected after getParas, so filling the boxes for the first time cannot count as an edit.
    m_fields.connectEdits(this, [this] { onValueEdited(); });
}

void preSmoothingPLSPropertyDlg::getParas()
{
    m_fields.show(mCommandNode);
}

bool preSmoothingPLSPropertyDlg::writeCommand()
{
    return m_fields.write(mCommandNode);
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
    // Without defaults to show, the command stays untouched and no signal is emitted.
    if (!m_fields.showDefaults())
        return;
    writeCommand();
    emit paraChanged();
}
