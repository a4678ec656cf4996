#pragma once

#include <qwt_plot.h>

#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/dialogs/MiaMethod.h"
#include "varsel/panes/StoredMaxVarNum.h"

// The MIA pane of the workflow's variable-selection step, for the SVC and
// the SVR flavour: Command the MIA command, Panel its panel, Model the
// project's SVM model command whose SVM type, kernel and cross-validation
// the pane follows. The leaf class names the flavour and declares the
// invokable setSvmAndKernelType the step page calls by name.
template <class Command, class Panel, class Model>
class MiaPaneT : public MiaMethod<VarSelectBaseWidget, Command, Panel>
{
public:
    using ModelOfProject = KVB::Interfaces::NodeBase* (KVB::Interfaces::Pattern_NodeProjectInfo::*)() const;

    void writeParameterToCommand() override
    {
        if (this->mia)
            this->writeCommand();
    }

    void setParameterValue() override
    {
        Command* mia = this->mia;
        if (!mia)
            return;
        VarSelectBaseWidget::setParameterValue();
        showStoredMaxVarNum(this, mia);
        this->selectCenterMethod(mia->getCenterMethod());
        this->selectScaleMethod(mia->getScaleMethod());
        this->selectCVType(mia->getCVType());
        this->segNumSpinBox->setValue(mia->getFold());
        // A project built on an SVM model cross-validates as that model does.
        if (KVB::Interfaces::gPattern_NodeProjectInfo) {
            if (auto* model = qobject_cast<Model*>(KVB::Interfaces::gPattern_NodeProjectInfo->firstModelCommand())) {
                this->selectCVType(model->getCVType());
                this->segNumSpinBox->setValue(model->getFold());
            }
        }
        this->panel->loadParas(mia->getSvmParameter(), mia->getRunTimes(), mia->getVarNumEachTime(),
                               mia->getEvaluation());
    }

    void on_okBtn_clicked() override { this->applySelection(this->mia); }

protected:
    // commandType: the MIA command's type code in the step's batch node;
    // svmModel: the project's first SVM model command of the flavour.
    MiaPaneT(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent, int commandType,
             ModelOfProject svmModel)
        : MiaMethod<VarSelectBaseWidget, Command, Panel>(holder, data, parent)
    {
        this->panel = new Panel(this);
        this->setupFrame(this->panel);
        this->shapeFrame();
        if (holder)
            this->mia = qobject_cast<Command*>(holder->GetSubNode(commandType, true));
        this->command = this->mia;
        // The data first, then the command: a rebuilt pane keeps the
        // command's cross-validation and maximum count.
        emit this->matChanged();
        setParameterValue();
        if (KVB::Interfaces::gPattern_NodeProjectInfo) {
            if (auto* model = qobject_cast<Model*>((KVB::Interfaces::gPattern_NodeProjectInfo->*svmModel)())) {
                const svm_parameter svm = model->getSvmParameter();
                applySvmAndKernelType(svm.svm_type, svm.kernel_type);
            }
        }
        if (this->mia && !this->mia->getResultMatrix().is_empty())
            this->drawResult(this->mia->getResultMatrix(), this->mia, true);
        this->resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("p values"));
    }

    // The SVM type and kernel of the project's model into the panel; the
    // other values stay.
    void applySvmAndKernelType(int svmType, int kernelType)
    {
        svm_parameter svm = this->panel->getSvmParameter();
        svm.svm_type = svmType;
        svm.kernel_type = kernelType;
        this->panel->loadParas(svm, this->panel->runTimesSpinBox->value(), this->panel->varNumEachTimeSpinBox->value(),
                               this->panel->criterionCode());
    }
};
