#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a OPLS model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the OPLS defaults.
class ModelDlg_OPLS : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
