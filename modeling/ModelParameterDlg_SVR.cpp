/*
 * Binds the support vector dialog to a regression command and writes the panel and division back
 * to it.
 */
#include "modeling/ModelParameterDlg_SVR.h"

#include <QComboBox>
#include <QSpinBox>

#include "modeling/SvmParameterPanel.h"
#include "nodes/models/NodeCommandModelSVR.h"

using namespace KVB::Interfaces;

ModelParameterDlg_SVR::ModelParameterDlg_SVR(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterDlg_SVM(true, qobject_cast<NodeCommandModelSVR*>(node), matrix, parent)
{
}

void ModelParameterDlg_SVR::writeParametersToNode()
{
    // The static cast holds because the constructor passed on a qobject_cast result, which is null
    // for another node type.
    auto* command = static_cast<NodeCommandModelSVR*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    command->setParm(panel()->parameter(), type, KVB::CV_Y_Original, segmentSpin()->value(), 1, getCVIndex(),
                     arma::rowvec(), arma::rowvec(), m_centerMethod, m_scaleMethod);
}
