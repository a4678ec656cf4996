#pragma once

#include "params/ModelLatentPanelBase.h"

// The parameter panel of the PCA command (NodeCommandModelPCA) and of its stored
// defaults (CommandModel_PCA); algorithm codes 0 SVD, 1 NIPALS.
class ModelPCAPropertyDlg : public ModelLatentPanelBase
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPCA (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPCAPropertyDlg(QObject* node, QWidget* parent = nullptr);

    void showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int center, int scale);
    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
