#include "modeling/ModelParameterDlg_PLS.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPLS.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS::ModelParameterDlg_PLS(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPLS*>(node), {tr("PLS Method for Regression"), QStringLiteral(":/res/Model_PLS.png"), true,
                                                          NodeCommandModelPLS::defaultKey(), false});
}

void ModelParameterDlg_PLS::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPLS*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}
