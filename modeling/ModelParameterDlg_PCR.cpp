#include "modeling/ModelParameterDlg_PCR.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPCR.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCR::ModelParameterDlg_PCR(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPCR*>(node), {tr("PCR Method for Regression"), QString(), true,
                                                          NodeCommandModelPCR::defaultKey(), false});
}

void ModelParameterDlg_PCR::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPCR*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PCR1::PCR_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}
