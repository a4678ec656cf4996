#include "params/ModelPLSPropertyDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLS* PLSRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(NodeCommandModelPLS::defaultKey());
}
} // namespace

ModelPLSPropertyDlg::ModelPLSPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    if (qobject_cast<NodeCommandModelPLS*>(node)) {
        readParaFromNode();
        wireFields();
    } else if (!node) {
        setParaDefaultValue();
    }
}

bool ModelPLSPropertyDlg::setParaDefaultValue()
{
    const CommandModel_PLS* r = PLSRecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCVYOrder(), r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelPLSPropertyDlg::saveParaDefaultValue()
{
    CommandModel_PLS* r = PLSRecord();
    if (!r)
        return false;
    r->setDefaultParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                      CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(),
                      CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                      CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelPLSPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelPLS*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCVYOrder(), command->getCenterMethod(),
                   command->getScaleMethod());
    return true;
}

bool ModelPLSPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelPLS*>(node());
    if (!command)
        return false;
    // The lists the panel does not show stay the command's own.
    const bool taken =
        command->setParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                         CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                         foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(), command->getCVIndex(),
                         command->getXWeights(),
                                  command->getYWeights(), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                         CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    readParaFromNode();
    return taken;
}
