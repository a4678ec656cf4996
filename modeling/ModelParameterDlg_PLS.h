#pragma once

#include "modeling/ModelParameterBaseDlg.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of a PLS command in a workflow project: its
// cross-validation division and maximum number of latent variables.
class ModelParameterDlg_PLS : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPLS.
    ModelParameterDlg_PLS(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);

protected:
    void writeParametersToNode() override;
};
