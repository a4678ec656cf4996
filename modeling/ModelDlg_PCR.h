#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a PCR model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PCR defaults.
class ModelDlg_PCR : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
