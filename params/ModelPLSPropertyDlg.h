#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the PLS command (NodeCommandModelPLS) and of its stored
// defaults (CommandModel_PLS under NodeCommandModelPLS::defaultKey()).
class ModelPLSPropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPLS (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPLSPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
