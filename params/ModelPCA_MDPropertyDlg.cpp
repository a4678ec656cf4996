/*
 * Ties the principal-component fields to the PCA-MD command and to its stored defaults. Showing
 * and writing use the base's templates, while storing is written out because this record takes its
 * values through two calls instead of one setDefaultParm.
 */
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

ModelPCA_MDPropertyDlg::ModelPCA_MDPropertyDlg(QObject* node, QWidget* parent)
    : ModelPCBasicPropertyDlg(node, parent)
{
    bindTo<NodeCommandModelPCAMD>(node);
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
    // Unlike the plain PCA record, this one also takes the y order, read from the hidden combo.
    // Centring and scaling travel only in the second call, so the two calls belong together.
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
    // The command's segments and x weights are handed back to it; false means that no y weights
    // are passed.
    return write<PCA::PCA_Algorithm, false>(qobject_cast<NodeCommandModelPCAMD*>(node()));
}
