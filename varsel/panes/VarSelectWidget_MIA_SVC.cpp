#include "varsel/panes/VarSelectWidget_MIA_SVC.h"

#include <qwt_plot.h>

#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "varsel/panes/StoredMaxVarNum.h"

using namespace KVB::Interfaces;

VarSelectWidget_MIA_SVC::VarSelectWidget_MIA_SVC(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : MiaMethod(holder, data, parent)
{
    panel = new varSelect_MIASVC_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame();
    if (holder)
        mia = qobject_cast<NodeCommandVarSelMIA4SVC*>(holder->GetSubNode(NodeType::CommandVarSelMIA4SVC, true));
    command = mia;
    // The data first, then the command: a rebuilt pane keeps the command's
    // cross-validation and maximum count.
    emit matChanged();
    setParameterValue();
    if (gPattern_NodeProjectInfo) {
        if (auto* model = qobject_cast<NodeCommandModelSVC*>(gPattern_NodeProjectInfo->firstSVCCommand())) {
            const svm_parameter svm = model->getSvmParameter();
            setSvmAndKernelType(svm.svm_type, svm.kernel_type);
        }
    }
    if (mia && !mia->getResultMatrix().is_empty())
        drawResult(mia->getResultMatrix(), mia, true);
    resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("p values"));
}

void VarSelectWidget_MIA_SVC::setParameterValue()
{
    if (!mia)
        return;
    VarSelectBaseWidget::setParameterValue();
    showStoredMaxVarNum(this, mia);
    selectCenterMethod(mia->getCenterMethod());
    selectScaleMethod(mia->getScaleMethod());
    selectCVType(mia->getCVType());
    segNumSpinBox->setValue(mia->getFold());
    // A project built on a SVC model cross-validates as that model does.
    if (gPattern_NodeProjectInfo) {
        if (auto* model = qobject_cast<NodeCommandModelSVC*>(gPattern_NodeProjectInfo->firstModelCommand())) {
            selectCVType(model->getCVType());
            segNumSpinBox->setValue(model->getFold());
        }
    }
    panel->loadParas(mia->getSvmParameter(), mia->getRunTimes(), mia->getVarNumEachTime(), mia->getEvaluation());
}

void VarSelectWidget_MIA_SVC::setSvmAndKernelType(int svmType, int kernelType)
{
    svm_parameter svm = panel->getSvmParameter();
    svm.svm_type = svmType;
    svm.kernel_type = kernelType;
    panel->loadParas(svm, panel->runTimesSpinBox->value(), panel->varNumEachTimeSpinBox->value(),
                     panel->criterionCode());
}

void VarSelectWidget_MIA_SVC::writeParameterToCommand()
{
    if (mia)
        writeCommand();
}

void VarSelectWidget_MIA_SVC::on_okBtn_clicked()
{
    applySelection(mia);
}
