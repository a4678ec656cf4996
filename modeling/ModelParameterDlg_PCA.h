#pragma once

#include "modeling/ModelParameterBaseDlg.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommandModelPCA;
}
}

// The parameters of a PCA command in a workflow project: its
// cross-validation division and maximum number of latent variables.
class ModelParameterDlg_PCA : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPCA.
    ModelParameterDlg_PCA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix, QWidget* parent = nullptr);

public slots:
    // Shows the method's stored default parameters.
    void setParaDefaultValue();

protected:
    void writeParametersToNode() override;
    void readParametersFromNode() override;

private:
    KVB::Interfaces::NodeCommandModelPCA* m_command = nullptr;
};
