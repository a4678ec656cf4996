#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the PLS2 command (NodeCommandModelPLS2) and of its stored
// defaults (CommandModel_PLS under NodeCommandModelPLS2::defaultKey()).
class ModelPLS2PropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPLS2 (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPLS2PropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
