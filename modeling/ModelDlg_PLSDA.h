#pragma once

#include "modeling/ModelBaseDialog.h"

class PlsDaClassNotice;

// Sets up a PLSDA model: the base's data, y, centring, scaling, latent
// variables and cross-validation, with the PLSDA defaults.
class ModelDlg_PLSDA : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    KVB::Interfaces::NodeCommandModel* createCommand() override;

    PlsDaClassNotice* classNotice() const { return m_classNotice; }

private slots:
    void setParaDefaultValue() override;
    void updateClassNotice();

private:
    PlsDaClassNotice* m_classNotice = nullptr;
};
