/*
 * Edits the step's CARS command and lists the variables it has already selected. The constructor
 * looks the command up, announces the data and then loads the command, so stored settings come
 * after whatever the data set. Later the same command is filled by writeCommand and handed to
 * applySelection on accepting.
 */
#include "varsel/panes/VarSelectWidget_CarsPLS.h"

#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "varsel/panes/StoredMaxVarNum.h"

using namespace KVB::Interfaces;

VarSelectWidget_CarsPLS::VarSelectWidget_CarsPLS(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : CarsMethod<VarSelectBaseWidget>(holder, data, parent)
{
    panel = new varSelect_CarsPLS_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame();
    if (holder)
        cars = qobject_cast<NodeCommandVarSelCarsPLS*>(holder->GetSubNode(NodeType::CommandVarSelCarsPLS, true));
    command = cars;
    // Connected before matChanged is emitted, so a range update raised during that signal is not
    // missed.
    connect(this, &VarSelectBaseWidget::updateRangeOfMaxPCSignal, this, [this] { updateRangeOfMaxPC(); });
    // The data first, then the command: its stored kind and maximum count
    // are what the pane shows.
    emit matChanged();
    setParameterValue();
    if (cars && !cars->getSelectedIndex().is_empty()) {
        secondResult = true;
        fillResultTableNoValue(cars);
    }
}

void VarSelectWidget_CarsPLS::setParameterValue()
{
    if (!cars)
        return;
    VarSelectBaseWidget::setParameterValue();
    // A command limit of 0 on data with 200 variables shows 200.
    showStoredMaxVarNum(this, cars);
    selectCenterMethod(cars->getCenterMethod());
    selectScaleMethod(cars->getScaleMethod());
    selectCVType(cars->getCVType());
    maxPCSpinBox->setValue(cars->getMaxPC());
    segNumSpinBox->setValue(cars->getFold());
    // The project's PLS model decides the cross-validation.
    if (gPattern_NodeProjectInfo) {
        // The cast gives null for another kind of model, and the command's own cross-validation
        // set above then stays. This block has to follow those lines for the PLS model to win.
        if (auto* pls = qobject_cast<NodeCommandModelPLS*>(gPattern_NodeProjectInfo->firstModelCommand())) {
            selectCVType(pls->getCVType());
            segNumSpinBox->setValue(pls->getFold());
        }
    }
    panel->maxRunTimesSpinBox->setValue(cars->getMaxRunTimes());
    panel->ratioSpinBox->setValue(cars->getRatio());
    panel->randSamplingCheckBox->setChecked(cars->getRandSampling());
}

void VarSelectWidget_CarsPLS::writeParameterToCommand()
{
    if (cars)
        writeCommand(thresholdSpinBox->value());
}

void VarSelectWidget_CarsPLS::on_okBtn_clicked()
{
    applySelection(cars);
}
