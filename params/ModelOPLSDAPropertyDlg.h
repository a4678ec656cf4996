#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the OPLS-DA command (NodeCommandModelOPLSDA) and of its stored
// defaults (CommandModel_OPLSDA under NodeCommandModelOPLSDA::defaultKey()).
class ModelOPLSDAPropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelOPLSDA (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelOPLSDAPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
