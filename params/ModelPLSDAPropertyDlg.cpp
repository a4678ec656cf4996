#include "params/ModelPLSDAPropertyDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLSDA* PLSDARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(NodeCommandModelPLSDA::defaultKey());
}
} // namespace

ModelPLSDAPropertyDlg::ModelPLSDAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    if (qobject_cast<NodeCommandModelPLSDA*>(node)) {
        readParaFromNode();
        wireFields();
    } else if (!node) {
        setParaDefaultValue();
    }
}

bool ModelPLSDAPropertyDlg::setParaDefaultValue()
{
    const CommandModel_PLSDA* r = PLSDARecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCVYOrder(), r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelPLSDAPropertyDlg::saveParaDefaultValue()
{
    CommandModel_PLSDA* r = PLSDARecord();
    if (!r)
        return false;
    r->setDefaultParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                      CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(),
                      CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                      CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelPLSDAPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelPLSDA*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCVYOrder(), command->getCenterMethod(),
                   command->getScaleMethod());
    return true;
}

bool ModelPLSDAPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelPLSDA*>(node());
    if (!command)
        return false;
    // The lists the panel does not show stay the command's own.
    const bool taken =
        command->setParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                         CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                         foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(), command->getCVIndex(),
                         command->getXWeights(), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                         CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    readParaFromNode();
    return taken;
}
