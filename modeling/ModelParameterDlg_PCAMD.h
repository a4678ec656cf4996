#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PCAMD command in a workflow project: row PCAMD of
// LatentDialogKind.
class ModelParameterDlg_PCAMD : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPCAMD.
    ModelParameterDlg_PCAMD(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                            QWidget* parent = nullptr);
};
