#include "modeling/ModelParameterDlg_PLS2.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS2::ModelParameterDlg_PLS2(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPLS2*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PLS2 Method for Regression"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLS2.png")));
    setMinimumWidth(630);
    readParametersFromNode();
}

void ModelParameterDlg_PLS2::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PLS2::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS2::defaultKey()), false);
}

void ModelParameterDlg_PLS2::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}

void ModelParameterDlg_PLS2::on_pushButton_OK_clicked()
{
    if (!checkParaAndPromptTheUser())
        return;
    ModelParameterBaseDlg::on_pushButton_OK_clicked();
}
