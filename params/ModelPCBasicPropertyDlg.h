#pragma once

#include "params/ModelLatentPanelBase.h"

// The base of the PCR and PCA-MD panels: the fields and behaviour of
// ModelLatentPanelBase with the principal-component algorithm codes
// (0 SVD, 1 NIPALS).
class ModelPCBasicPropertyDlg : public ModelLatentPanelBase
{
    Q_OBJECT
public:
    // node: the command, or null for the stored defaults; the second argument is not used.
    ModelPCBasicPropertyDlg(QObject* node, QWidget* parent = nullptr);

    void showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder, int center,
                        int scale);
};
