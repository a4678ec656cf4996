/*
 * Binds the support vector dialog to a classification command and writes the panel and division
 * back to it.
 */
#include "modeling/ModelParameterDlg_SVC.h"

#include <QComboBox>
#include <QSpinBox>

#include "modeling/SvmParameterPanel.h"
#include "nodes/models/NodeCommandModelSVC.h"

using namespace KVB::Interfaces;

ModelParameterDlg_SVC::ModelParameterDlg_SVC(NodeBase* node, NodeMatrix* matrix, QWidget* parent)
    : ModelParameterDlg_SVM(false, qobject_cast<NodeCommandModelSVC*>(node), matrix, parent)
{
}

void ModelParameterDlg_SVC::writeParametersToNode()
{
    // The static cast holds because the constructor passed on a qobject_cast result, which is null
    // for another node type.
    auto* command = static_cast<NodeCommandModelSVC*>(m_commandNode);
    if (!command)
        return;
    const auto type = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    command->setParm(panel()->parameter(), type, KVB::CV_Y_Original, segmentSpin()->value(), 1, getCVIndex(),
                     arma::rowvec(), m_centerMethod, m_scaleMethod);
}
