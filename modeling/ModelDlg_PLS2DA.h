#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a PLS2DA model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PLS2DA defaults.
class ModelDlg_PLS2DA : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PLS2DA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
