#include "params/ModelPCA_MDPropertyDlg.h"

#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/CommandModel_PCAMD.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PCAMD* PCA_MDRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PCAMD>(NodeCommandModelPCAMD::defaultKey());
}
} // namespace

ModelPCA_MDPropertyDlg::ModelPCA_MDPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SVD Method"), 0}, {tr("NIPALS Method"), 1}})
{
    bindTo<NodeCommandModelPCAMD>(node);
}

void ModelPCA_MDPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                     int center, int scale)
{
    showValues(fold, maxPC, start, algorithm, cvType, yOrder, center, scale);
}

bool ModelPCA_MDPropertyDlg::setParaDefaultValue()
{
    return show(PCA_MDRecord());
}

bool ModelPCA_MDPropertyDlg::saveParaDefaultValue()
{
    CommandModel_PCAMD* r = PCA_MDRecord();
    if (!r)
        return false;
    r->setDefaultPara(PCA::PCA_Algorithm(ModelParaChoices::code(algorithmCombo)), CV_Type(ModelParaChoices::code(cvTypeCombo)), CV_Y_Order(ModelParaChoices::code(yOrderCombo)),
                      foldSpinBox->value(), maxPCSpinBox->value(), startSpinBox->value());
    r->setDefaultPara2(CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)), CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
    return true;
}

bool ModelPCA_MDPropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelPCAMD*>(node()));
}

bool ModelPCA_MDPropertyDlg::setValueToNode()
{
    return write<PCA::PCA_Algorithm, false>(qobject_cast<NodeCommandModelPCAMD*>(node()));
}
