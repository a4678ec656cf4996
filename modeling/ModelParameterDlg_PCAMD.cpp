#include "modeling/ModelParameterDlg_PCAMD.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPCAMD.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCAMD::ModelParameterDlg_PCAMD(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPCAMD*>(node), {tr("PCA-MD Method for Classification"), QString(), false,
                                                          NodeCommandModelPCAMD::defaultKey(), true});
}

void ModelParameterDlg_PCAMD::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPCAMD*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PCA::PCA_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
