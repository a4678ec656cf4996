#pragma once

#include "modeling/ModelParameterBaseDlg.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of a PLS2 command in a workflow project: its
// cross-validation division and maximum number of latent variables.
class ModelParameterDlg_PLS2 : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPLS2.
    ModelParameterDlg_PLS2(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);

protected slots:
    // Refuses a segment without samples, then asks and writes as the
    // other kinds do.
    void on_pushButton_OK_clicked() override;

protected:
    void writeParametersToNode() override;
};
