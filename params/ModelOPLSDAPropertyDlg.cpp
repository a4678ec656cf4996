#include "params/ModelOPLSDAPropertyDlg.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/CommandModel_OPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_OPLSDA* OPLSDARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_OPLSDA>(NodeCommandModelOPLSDA::defaultKey());
}
} // namespace

ModelOPLSDAPropertyDlg::ModelOPLSDAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    if (qobject_cast<NodeCommandModelOPLSDA*>(node)) {
        readParaFromNode();
        wireFields();
    } else if (!node) {
        setParaDefaultValue();
    }
}

bool ModelOPLSDAPropertyDlg::setParaDefaultValue()
{
    const CommandModel_OPLSDA* r = OPLSDARecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCVYOrder(), r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelOPLSDAPropertyDlg::saveParaDefaultValue()
{
    CommandModel_OPLSDA* r = OPLSDARecord();
    if (!r)
        return false;
    r->setDefaultParm(PLS1::PLS_Algorithm(ModelParaChoices::code(algorithmCombo)),
                      CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value(),
                      CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                      CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelOPLSDAPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelOPLSDA*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCVYOrder(), command->getCenterMethod(),
                   command->getScaleMethod());
    return true;
}

bool ModelOPLSDAPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelOPLSDA*>(node());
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
