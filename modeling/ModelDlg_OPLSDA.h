#pragma once

#include "modeling/ModelBaseDialog.h"

// Sets up a OPLSDA model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the OPLSDA defaults.
class ModelDlg_OPLSDA : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

private slots:
    void setParaDefaultValue() override;
};
