#include "modeling/ModelParameterDlg_PCR.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCR::ModelParameterDlg_PCR(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPCR*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PCR Method for Regression"));
    setMinimumWidth(630);
    readParametersFromNode();
}

void ModelParameterDlg_PCR::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PCR::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCR::defaultKey()), false);
}

void ModelParameterDlg_PCR::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PCR1::PCR_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}
