#pragma once

#include "modeling/ModelParameterDlg_SVM.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of a support vector regression (SVR) command.
class ModelParameterDlg_SVR : public ModelParameterDlg_SVM
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelSVR.
    ModelParameterDlg_SVR(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);

protected:
    void writeParametersToNode() override;
};
