/*
 * Shows an MLR command's intercept, cross-validation kind and fold count in three fields and
 * writes edits back. Values go from command to fields in readParaFromNode and from fields to
 * command in slot_ValueChanged, which then reads them back. Both cast the node anew and change
 * nothing when it is not an MLR command.
 */
#include "params/ModelMLRPropertyDlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelMLR.h"
#include "params/ModelParaChoices.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelMLRPropertyDlg::ModelMLRPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    // The fields must exist before the two calls after it use their pointers. The result of
    // readParaFromNode is ignored, so with a null or other node the panel is still laid out, with
    // its fields as built.
    createWidget();
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelMLRPropertyDlg::createWidget()
{
    interceptCombo = new QComboBox(this);
    ModelParaChoices::fillTrueFalse(interceptCombo);
    cvTypeCombo = new QComboBox(this);
    ModelParaChoices::fillCVType(cvTypeCombo);
    foldSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(foldSpinBox, NodeCommandModelMLR::table().field(QStringLiteral("fold")));
}

bool ModelMLRPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelMLR*>(node());
    if (!command)
        return false;
    // The blockers keep the three fields silent until the function returns, so filling them cannot
    // be taken for an edit and written back half done.
    const QSignalBlocker b1(foldSpinBox), b2(interceptCombo), b3(cvTypeCombo);
    ModelParaChoices::show(foldSpinBox, command->getFold());
    ModelParaChoices::selectBool(interceptCombo, command->getWithIntercept());
    ModelParaChoices::selectCode(cvTypeCombo, command->getCVType());
    return true;
}

void ModelMLRPropertyDlg::setLabelAndWidgetLists()
{
    // Both lists run in the same order, so a new field needs its entry at the same position in
    // each.
    labelList << tr("with Intercept") << tr("Cross-validation Methods") << tr("K-fold");
    widgetList << interceptCombo << cvTypeCombo << foldSpinBox;
}

void ModelMLRPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelMLR*>(node());
    if (!command)
        return;
    // What the panel does not show (y order, starting sample, lists,
    // centring and scaling) stays the command's own.
    command->setParm(ModelParaChoices::flag(interceptCombo), CV_Type(ModelParaChoices::code(cvTypeCombo)),
                     CV_Y_Order(command->getCVYOrder()), foldSpinBox->value(), command->getStartIndex(),
                     command->getCVIndex(), command->getXWeights(), command->getYWeights(),
                     CDataPretreat::CenterMethod(command->getCenterMethod()),
                     CDataPretreat::ScaleMethod(command->getScaleMethod()));
    // Reading back makes the fields follow the command: if it holds another fold than the one
    // entered, the spin box shows the command's.
    readParaFromNode();
}
