#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PCA command in a workflow project: row PCA of
// LatentDialogKind.
class ModelParameterDlg_PCA : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPCA.
    ModelParameterDlg_PCA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);
};
