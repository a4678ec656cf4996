#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a PCA model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PCA defaults.
class ModelDlg_PCA : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PCA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
