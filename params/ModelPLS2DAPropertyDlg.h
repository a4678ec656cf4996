#pragma once

#include "params/ModelPLSBasicPropertyDlg.h"

// The parameter panel of the PLS2-DA command (NodeCommandModelPLS2DA) and of its stored
// defaults (CommandModel_PLSDA under NodeCommandModelPLS2DA::defaultKey()).
class ModelPLS2DAPropertyDlg : public ModelPLSBasicPropertyDlg
{
    Q_OBJECT
public:
    // node: a NodeCommandModelPLS2DA (shown and written through), or null (the stored
    // defaults); a node of another class leaves the fields as built.
    explicit ModelPLS2DAPropertyDlg(QObject* node, QWidget* parent = nullptr);

    bool setParaDefaultValue() override;
    bool saveParaDefaultValue() override;
    bool readParaFromNode() override;

protected slots:
    bool setValueToNode() override;
};
