#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PLS2DA command in a workflow project: row PLS2DA of
// LatentDialogKind.
class ModelParameterDlg_PLS2DA : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPLS2DA.
    ModelParameterDlg_PLS2DA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                             QWidget* parent = nullptr);
};
