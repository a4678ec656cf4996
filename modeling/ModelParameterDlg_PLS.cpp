#include "modeling/ModelParameterDlg_PLS.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS::ModelParameterDlg_PLS(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPLS*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PLS Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLS.png")));
    setMinimumWidth(630);
    readParametersFromNode();
}

void ModelParameterDlg_PLS::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PLS::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS::defaultKey()), false);
}

void ModelParameterDlg_PLS::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}
