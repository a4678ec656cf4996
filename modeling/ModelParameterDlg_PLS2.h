#pragma once

#include "modeling/LatentModelParameterDlg.h"

// The parameters of a PLS2 command in a workflow project: row PLS2 of
// LatentDialogKind.
class ModelParameterDlg_PLS2 : public LatentModelParameterDlg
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
};
