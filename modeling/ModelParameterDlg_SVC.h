#pragma once

#include "modeling/ModelParameterDlg_SVM.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of a support vector classification (SVC) command.
class ModelParameterDlg_SVC : public ModelParameterDlg_SVM
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelSVC.
    ModelParameterDlg_SVC(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);

protected:
    void writeParametersToNode() override;
};
