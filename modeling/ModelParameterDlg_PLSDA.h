#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PLSDA command in a workflow project: row PLSDA of
// LatentDialogKind, and below the settings what PLS-DA makes of more than
// two classes.
class ModelParameterDlg_PLSDA : public LatentModelParameterDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelPLSDA.
    ModelParameterDlg_PLSDA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                            QWidget* parent = nullptr);
};
