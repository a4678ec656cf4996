#pragma once

#include "predict/ModelTransferBaseDialog.h"

// Model transfer by canonical correlation of the master and slave spectra;
// the method has no parameters.
class ModelTransfer_CCA_Dialog : public ModelTransferBaseDialog
{
    Q_OBJECT
public:
    ModelTransfer_CCA_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* project,
                             QWidget* parent = nullptr);

    // The model type codes the dialog takes: the model kinds it applies to.
    static const QList<int>& modelTypes();

public slots:
    void setParaDefaultValue() override;

protected:
    bool checkSelectedData(bool full) override;
};
