#include "modeling/ModelParameterDlg_PLSDA.h"

#include <QIcon>
#include <QSpinBox>
#include <QComboBox>

#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLSDA::ModelParameterDlg_PLSDA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent), m_command(qobject_cast<NodeCommandModelPLSDA*>(node))
{
    m_commandNode = m_command;
    setWindowTitle(tr("PLS-DA Method for Classification"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_PLSDA.png")));
    setMinimumWidth(630);
    readParametersFromNode();
}

void ModelParameterDlg_PLSDA::readParametersFromNode()
{
    readCommonParameters(m_command, true);
}

void ModelParameterDlg_PLSDA::setParaDefaultValue()
{
    readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLSDA::defaultKey()), false);
}

void ModelParameterDlg_PLSDA::writeParametersToNode()
{
    if (!m_command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    m_command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
