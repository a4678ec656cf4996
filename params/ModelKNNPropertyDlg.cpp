/*
 * Moves the KNN parameters between the command and nine controls. The constructor builds the
 * controls, loads the command's values and then hands labels and controls to the base for layout.
 * Each run of slot_ValueChanged writes the full set, filling the parameters without a control from
 * the command itself, and then loads the panel again. No control here locks or changes another.
 */
#include "params/ModelKNNPropertyDlg.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelKNN.h"
#include "params/ModelParaChoices.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelKNNPropertyDlg::ModelKNNPropertyDlg(QObject* node, QWidget* parent)
    : ModelPropertyDlgBase(node, parent)
{
    // This order matters: reading sets the controls, and the label and widget lists copy their
    // pointers, so both need createWidget to have run.
    createWidget();
    readParaFromNode();
    setLabelAndWidgetLists();
    createGridLayout();
}

void ModelKNNPropertyDlg::createWidget()
{
    const ParmTable& table = NodeCommandModelKNN::table();
    distanceWeightCombo = new QComboBox(this);
    // Code and row differ in the two weight combos: row 0 carries -1 (none) and row 1 carries 0
    // (reciprocal). Going by the row would therefore turn "None" into the reciprocal weight.
    ModelParaChoices::fill(distanceWeightCombo, {{tr("None"), -1}, {tr("Reciprocal of Distance"), 0}});
    sampleWeightCombo = new QComboBox(this);
    ModelParaChoices::fill(sampleWeightCombo, {{tr("None"), -1}, {tr("Reciprocal of Sample Number"), 0}});
    distanceCombo = new QComboBox(this);
    ModelParaChoices::fillDistance(distanceCombo);
    distanceParmSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(distanceParmSpinBox, table.field(QStringLiteral("DistanceParameter")));
    maxKSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(maxKSpinBox, table.field(QStringLiteral("K")));
    cvTypeCombo = new QComboBox(this);
    ModelParaChoices::fillCVType(cvTypeCombo);
    foldSpinBox = new QSpinBox(this);
    ModelParaChoices::setRange(foldSpinBox, table.field(QStringLiteral("fold")));
    centerCombo = new QComboBox(this);
    ModelParaChoices::fillCenter(centerCombo);
    scaleCombo = new QComboBox(this);
    ModelParaChoices::fillScale(scaleCombo);
}

bool ModelKNNPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelKNN*>(node());
    // For a null node or another command type nothing is touched, and the controls keep what they
    // showed.
    if (!command)
        return false;
    // One blocker for each of the nine controls, held to the end of the function, so loading a
    // command cannot write a half-loaded panel back into it.
    const QSignalBlocker b1(distanceParmSpinBox), b2(maxKSpinBox), b3(foldSpinBox), b4(centerCombo), b5(cvTypeCombo),
        b6(distanceCombo), b7(scaleCombo), b8(distanceWeightCombo), b9(sampleWeightCombo);
    ModelParaChoices::show(distanceParmSpinBox, command->getDistanceTypeParm());
    ModelParaChoices::show(maxKSpinBox, command->getMaxK());
    ModelParaChoices::show(foldSpinBox, command->getFold());
    ModelParaChoices::selectCode(centerCombo, command->getCenterMethod());
    ModelParaChoices::selectCode(cvTypeCombo, command->getCVType());
    ModelParaChoices::selectCode(distanceCombo, command->getDistanceType());
    ModelParaChoices::selectCode(scaleCombo, command->getScaleMethod());
    ModelParaChoices::selectCode(distanceWeightCombo, command->getDistanceWeight());
    ModelParaChoices::selectCode(sampleWeightCombo, command->getSampleWeight());
    return true;
}

void ModelKNNPropertyDlg::setLabelAndWidgetLists()
{
    // The order here is the order on the panel and must match widgetList entry by entry: the
    // second label, "K-fold", belongs to the second control, foldSpinBox. A new parameter goes
    // into both lists at the same place.
    labelList << tr("Cross-validation Methods") << tr("K-fold") << tr("Distance Measure") << tr("Distance Type")
              << tr("Maximum Number of K Value") << tr("Distance Weights") << tr("Sample Weights")
              << tr("Centering Methods") << tr("Scaling Methods");
    widgetList << cvTypeCombo << foldSpinBox << distanceCombo << distanceParmSpinBox << maxKSpinBox
               << distanceWeightCombo << sampleWeightCombo << centerCombo << scaleCombo;
}

// Collects all nine controls for one setParm call. The fold count is written whatever
// cross-validation type is chosen, so it survives a switch to another type and back. The enum
// casts check nothing; they rely on the combos offering only codes that the enums know.
void ModelKNNPropertyDlg::slot_ValueChanged()
{
    auto* command = qobject_cast<NodeCommandModelKNN*>(node());
    if (!command)
        return;
    // What the panel does not show (weights, segment vector, y order,
    // starting sample) stays the command's own.
    command->setParm(command->getXWeights(), maxKSpinBox->value(), ModelParaChoices::code(distanceWeightCombo),
                     ModelParaChoices::code(sampleWeightCombo), ModelParaChoices::code(distanceCombo),
                     distanceParmSpinBox->value(), command->getCVIndex(),
                     CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(command->getCVYOrder()),
                     foldSpinBox->value(), command->getStartIndex(),
                     CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                     CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    // Reading back replaces what was typed with what the command kept, with signals blocked so
    // that the slot is not entered again.
    readParaFromNode();
}
