#include "modeling/ModelParameterDlg_PLS2DA.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS2DA::ModelParameterDlg_PLS2DA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPLS2DA*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PLS2DA Method for Classification"));
    setMinimumWidth(630);
    readParametersFromNode();
}

void ModelParameterDlg_PLS2DA::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PLS2DA::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS2DA::defaultKey()), false);
}

void ModelParameterDlg_PLS2DA::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PLS2::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
