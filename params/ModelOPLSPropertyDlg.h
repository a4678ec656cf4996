#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the OPLS command (NodeCommandModelOPLS) and of its stored
// defaults (CommandModel_OPLS under NodeCommandModelOPLS::defaultKey()).
class ModelOPLSPropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelOPLS (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelOPLSPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
