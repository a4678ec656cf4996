#include "modeling/ModelParameterDlg_PLS2DA.h"

#include <QComboBox>
#include <QSpinBox>

#include "nodes/models/NodeCommandModelPLS2DA.h"

using namespace KVB::Interfaces;

ModelParameterDlg_PLS2DA::ModelParameterDlg_PLS2DA(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
    setUpKind(qobject_cast<NodeCommandModelPLS2DA*>(node), {tr("PLS2DA Method for Classification"), QString(), true,
                                                          NodeCommandModelPLS2DA::defaultKey(), false});
}

void ModelParameterDlg_PLS2DA::writeParametersToNode()
{
    auto* command = static_cast<NodeCommandModelPLS2DA*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    const int fold = segmentSpin()->value();
    const int maxPC = maxLVSpin()->value();
    const arma::Col<unsigned int> cvIndex = getCVIndex();
    command->setParm(KVB::PLS2::PLS_Algorithm(1), type, KVB::CV_Y_Original, fold, maxPC, 1, cvIndex, arma::rowvec(), m_centerMethod, m_scaleMethod);
}
