#include "modeling/ModelParameterDlg_PCA.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPCA.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PCA::ModelParameterDlg_PCA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPCA*>(node), {tr("PCA Method for Exploratory Analysis"), QString(), false,
                                                          NodeCommandModelPCA::defaultKey(), true});
}

void ModelParameterDlg_PCA::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPCA*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(arma::rowvec(), cvIndex, maxPC, type, fold, 1, KVB::PCA::PCA_Algorithm(0), m_centerMethod, m_scaleMethod);
}
