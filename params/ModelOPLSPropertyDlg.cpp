#include "params/ModelOPLSPropertyDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/CommandModel_OPLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_OPLS* OPLSRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_OPLS>(NodeCommandModelOPLS::defaultKey());
}
} // namespace

ModelOPLSPropertyDlg::ModelOPLSPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    if (qobject_cast<NodeCommandModelOPLS*>(node)) {
        readParaFromNode();
        wireFields();
    } else if (!node) {
        setParaDefaultValue();
    }
}

bool ModelOPLSPropertyDlg::setParaDefaultValue()
{
    const CommandModel_OPLS* r = OPLSRecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCVYOrder(), r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelOPLSPropertyDlg::saveParaDefaultValue()
{
    CommandModel_OPLS* r = OPLSRecord();
    if (!r)
        return false;
    r->setDefaultParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                      CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(),
                      CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                      CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelOPLSPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelOPLS*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCVYOrder(), command->getCenterMethod(),
                   command->getScaleMethod());
    return true;
}

bool ModelOPLSPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelOPLS*>(node());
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
