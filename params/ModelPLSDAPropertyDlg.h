#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the PLS-DA command (NodeCommandModelPLSDA) and of its stored
// defaults (CommandModel_PLSDA under NodeCommandModelPLSDA::defaultKey()).
class ModelPLSDAPropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPLSDA (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPLSDAPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
