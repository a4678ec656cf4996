#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a PLS model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PLS defaults.
class ModelDlg_PLS : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
