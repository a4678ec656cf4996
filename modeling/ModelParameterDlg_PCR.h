#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PCR command in a workflow project: row PCR of
// LatentDialogKind.
class ModelParameterDlg_PCR : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPCR.
    ModelParameterDlg_PCR(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                          QWidget* parent = nullptr);
};
