#pragma once

#include "modeling/ModelParameterBaseDlg.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommandModelPCAMD;
}
}

// The parameters of a PCAMD command in a workflow project: its
// cross-validation division and maximum number of latent variables.
class ModelParameterDlg_PCAMD : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPCAMD.
    ModelParameterDlg_PCAMD(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix, QWidget* parent = nullptr);

public slots:
    // Shows the method's stored default parameters.
    void setParaDefaultValue();

protected:
    void writeParametersToNode() override;
    void readParametersFromNode() override;

private:
    KVB::Interfaces::NodeCommandModelPCAMD* m_command = nullptr;
};
