#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PLS command in a workflow project: row PLS of
// LatentDialogKind.
class ModelParameterDlg_PLS : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPLS.
    ModelParameterDlg_PLS(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);
};
