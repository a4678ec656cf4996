#include "modeling/ModelParameterDlg_PCA.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCA::ModelParameterDlg_PCA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPCA*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PCA Method for Exploratory Analysis"));
    readParametersFromNode();
}

void ModelParameterDlg_PCA::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PCA::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPCA::defaultKey()), true);
}

void ModelParameterDlg_PCA::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(arma::rowvec(), cvIndex, maxPC, type, fold, 1, KVB::PCA::PCA_Algorithm(0), m_centerMethod, m_scaleMethod);
}
