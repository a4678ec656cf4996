#include "modeling/ModelParameterDlg_PCAMD.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCAMD::ModelParameterDlg_PCAMD(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPCAMD*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PCA-MD Method for Classification"));
    readParametersFromNode();
}

void ModelParameterDlg_PCAMD::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PCAMD::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCAMD::defaultKey()), true);
}

void ModelParameterDlg_PCAMD::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PCA::PCA_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
