#include "modeling/ModelParameterDlg_PLS2.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPLS2.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS2::ModelParameterDlg_PLS2(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPLS2*>(node), {tr("PLS2 Method for Regression"), QStringLiteral(":/res/Model_PLS2.png"), true,
                                                          NodeCommandModelPLS2::defaultKey(), false});
}

void ModelParameterDlg_PLS2::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPLS2*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PLS1::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}

void ModelParameterDlg_PLS2::on_pushButton_OK_clicked()
{
    if (!checkParaAndPromptTheUser())
        return;
    ModelParameterBaseDlg::on_pushButton_OK_clicked();
}
