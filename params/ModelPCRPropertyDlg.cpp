#include "params/ModelPCRPropertyDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/CommandModel_PCR.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PCR* PCRRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PCR>(NodeCommandModelPCR::defaultKey());
}
} // namespace

ModelPCRPropertyDlg::ModelPCRPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SVD Method"), 0}, {tr("NIPALS Method"), 1}})
{
    if (qobject_cast<NodeCommandModelPCR*>(node)) {
        readParaFromNode();
        wireFields();
    } else if (!node) {
        setParaDefaultValue();
    }
}

void ModelPCRPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                     int center, int scale)
{
    showValues(fold, maxPC, start, algorithm, cvType, yOrder, center, scale);
}

bool ModelPCRPropertyDlg::setParaDefaultValue()
{
    const CommandModel_PCR* r = PCRRecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCVYOrder(), r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelPCRPropertyDlg::saveParaDefaultValue()
{
    CommandModel_PCR* r = PCRRecord();
    if (!r)
        return false;
    r->setDefaultParm(PCR1::PCR_Algorithm(ModelParaChoices::code(algorithmCombo)), CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                      CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelPCRPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelPCR*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCVYOrder(), command->getCenterMethod(),
                   command->getScaleMethod());
    return true;
}

bool ModelPCRPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelPCR*>(node());
    if (!command)
        return false;
    // The lists the panel does not show stay the command's own.
    const bool taken =
        command->setParm(PCR1::PCR_Algorithm(ModelParaChoices::code(algorithmCombo)), CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)), foldSpinBox->value(),
                         maxPCSpinBox->value(), startSpinBox->value(), command->getCVIndex(), command->getXWeights(),
                         command->getYWeights(), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)), CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    readParaFromNode();
    return taken;
}
