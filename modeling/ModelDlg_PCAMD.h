#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a PCAMD model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PCAMD defaults.
class ModelDlg_PCAMD : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PCAMD(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
