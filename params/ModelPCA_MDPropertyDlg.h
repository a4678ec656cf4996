#pragma once

#include "params/ModelPCBasicPropertyDlg.h"

// The parameter panel of the PCA-MD command (NodeCommandModelPCAMD) and of its stored
// defaults (CommandModel_PCAMD, stored through setDefaultPara and setDefaultPara2).
class ModelPCA_MDPropertyDlg : public ModelPCBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPCAMD (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPCA_MDPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
