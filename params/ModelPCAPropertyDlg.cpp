/*
 * Shows and edits the parameters of a PCA command, or shows and stores the PCA defaults when there
 * is no node. PCA's calls carry seven values and no y order, so the base's eight-value templates
 * are replaced here by explicit calls. Both readers meet in showParameters, and a write ends by
 * reading the command back.
 */
#include "params/ModelPCAPropertyDlg.h"

#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/CommandModel_PCA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PCA* PCARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PCA>(NodeCommandModelPCA::defaultKey());
}
} // namespace

ModelPCAPropertyDlg::ModelPCAPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SVD Method"), 0}, {tr("NIPALS Method"), 1}})
{
    bindTo<NodeCommandModelPCA>(node);
}

void ModelPCAPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int center,
                                     int scale)
{
    // The y order passed is the one the hidden combo already has, so selecting it again changes
    // nothing and the other seven values can go through the shared showValues.
    showValues(fold, maxPC, start, algorithm, cvType, ModelParaChoices::code(yOrderCombo), center, scale);
}

bool ModelPCAPropertyDlg::setParaDefaultValue()
{
    const CommandModel_PCA* r = PCARecord();
    if (!r)
        return false;
    showParameters(r->getFold(), r->getMaxPC(), r->getStartIndex(), r->getAlgorithm(), r->getCVType(),
                   r->getCenterMethod(), r->getScaleMethod());
    return true;
}

bool ModelPCAPropertyDlg::saveParaDefaultValue()
{
    CommandModel_PCA* r = PCARecord();
    if (!r)
        return false;
    // The record takes its values in two calls: codes and counts here, centring and scaling in the
    // next. Both are needed to store all that is shown. With NIPALS selected, the first argument
    // is PCA_Algorithm(1).
    r->setDefaultPara(PCA::PCA_Algorithm(ModelParaChoices::code(algorithmCombo)), CV_Type(ModelParaChoices::code(cvTypeCombo)), foldSpinBox->value(),
                      maxPCSpinBox->value(), startSpinBox->value());
    r->setDefaultPara2(CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)), CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelPCAPropertyDlg::readParaFromNode()
{
    const auto* command = qobject_cast<const NodeCommandModelPCA*>(node());
    if (!command)
        return false;
    showParameters(command->getFold(), command->getMaxPC(), command->getStartIndex(), command->getAlgorithm(),
                   command->getCVType(), command->getCenterMethod(), command->getScaleMethod());
    return true;
}

// The argument order differs from that of the shared write: x weights and segments come first, and
// the component count stands before the fold. Both counts are plain integers, so swapping them
// would still compile.
bool ModelPCAPropertyDlg::setValueToNode()
{
    auto* command = qobject_cast<NodeCommandModelPCA*>(node());
    if (!command)
        return false;
    // The lists the panel does not show stay the command's own.
    const bool taken =
        command->setParm(command->getXWeights(), command->getCVIndex(), maxPCSpinBox->value(), CV_Type(ModelParaChoices::code(cvTypeCombo)),
                         foldSpinBox->value(), startSpinBox->value(), PCA::PCA_Algorithm(ModelParaChoices::code(algorithmCombo)), CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                         CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    // Runs whether or not setParm accepted the values, so after a refusal the fields still show
    // what the command holds.
    readParaFromNode();
    return taken;
}
